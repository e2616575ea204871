#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <QScrollArea>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ferrolens {

// The code of a typed design strength: the text without its "C" characters, as a number.
int StrengthCode(const QString& text);

// A date text "YY-MM-DD hh:mm:ss": its six values into the first six entries, the last two 0.
// Returns false (and leaves `values` alone) for any other text.
bool ParseDateText(const QString& text, TimeValues& values);

// The number a user typed into a numeric field: signs and digits as typed, anything else by
// the plain integer conversion; kept within the 16-bit range of the stored fields.
std::int16_t TypedInt16(const QString& text);

// A typed text in GB18030 at a fixed field width: cut on a character boundary, zero-padded.
std::string FixedWidthText(const QString& text, std::size_t width);

// The member fields of the control panel: the header of the current member, its X and Y
// design values and results, and Apply. The fields scroll when taller than the space they
// are given; Apply stays below them.
class CMemberFields : public QWidget {
    Q_OBJECT
public:
    CMemberFields(CWorkspace& workspace, CPrompts& prompts, QWidget* parent = nullptr);

    // Fills every control from member nGJ of the center shown and enables the controls by the
    // member's surveyed directions.
    void ShowMember(int nGJ);
    // Empty, disabled fields (no file shown, or a center without members).
    void Clear();
    // All editable controls into member nCurGJ as one change (before saving, and when the
    // selection leaves the member).
    void StoreMemberFields();
    // The Apply button: stores every control and evaluates the member anew.
    void OnApply();
    QScrollArea* ScrollArea() const { return m_scroll; }

    int nFileIndex = 0;
    // False until a member is shown; the handlers store nothing meanwhile.
    bool bShown = false;

signals:
    // The member's name or number changed: the tree item shows it.
    void memberTextChanged();
    void refreshGraph(int nFileIndex);
    // The grid shows the member's dots anew (their deviations or the member's texts changed).
    void fillGrid(int nGJ, int nLine);
    // A short note for the status bar.
    void statusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class EAfter { Nothing, MemberText, Reevaluate };
    struct St_DirectionControls {
        QGroupBox* group = nullptr;
        QLineEdit* space = nullptr;
        QLineEdit* thickness = nullptr;
        QLineEdit* diameter = nullptr;
        QLineEdit* dots = nullptr;
        QLineEdit* maxThickness = nullptr;
        QLineEdit* minThickness = nullptr;
        QLineEdit* maxDiameter = nullptr;
        QLineEdit* minDiameter = nullptr;
        QLineEdit* avgThickness = nullptr;
        QLineEdit* stdThickness = nullptr;
        QLineEdit* totalDiameter = nullptr;
        QLineEdit* diameterNum = nullptr;
        QLineEdit* qualifiedDots = nullptr;
        QLineEdit* avgSpace = nullptr;
        QLineEdit* rebarNum = nullptr;
        QLineEdit* nc = nullptr;
    };

    void BuildControls();
    St_DirectionControls BuildDirection(const QString& title, const QString& suffix);
    QLineEdit* AddEdit(QWidget* parent, const QString& name);
    QComboBox* AddCombo(QWidget* parent, const QString& name, const QStringList& items);
    void OnLeave(QWidget* control, std::function<void()> handler);

    CGJDataCenterRC* Center();
    int CurrentIndex();
    St_GJData* CurrentMember();

    // One change of the current member: store, evaluate as `after` says, record it for undo.
    void EditMember(const QString& what, EAfter after, const std::function<void(St_GJData&)>& store);
    void Reevaluate(CGJDataCenterRC& center, int nGJ);
    void ShowResults(const St_GJData& member);
    void ShowDirection(const St_DirectionControls& controls, const St_GJResult& result, std::size_t nDots);
    void EnableControls(const St_GJData& member);

    // Each stores one control into the member; they leave unchanged texts alone so that the
    // raw bytes read from a file stay as they were.
    void StoreName(St_GJData& member);
    void StoreNumber(St_GJData& member);
    void StoreText(QLineEdit* edit, std::string& field, std::size_t width);
    void StoreInt(QLineEdit* edit, std::int16_t& field);
    void StoreDate(QLineEdit* edit, std::string& text, TimeValues& values);
    void StoreGJType(St_GJData& member);
    void StoreStrength(St_GJData& member);
    void StoreDetectType(St_GJData& member);
    void StorePathDevice(St_GJData& member);
    void StoreDesign(St_GJData& member);
    void StoreAll(St_GJData& member, bool bWithDetectType);

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    QScrollArea* m_scroll;
    QWidget* m_content = nullptr;
    bool m_bBusy = false;  // a handler runs (a message box may move the focus meanwhile)

    QLineEdit* m_name = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_building = nullptr;
    QLineEdit* m_unit = nullptr;
    QLineEdit* m_floor = nullptr;
    QLineEdit* m_position = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_strength = nullptr;
    QComboBox* m_detectType = nullptr;
    QComboBox* m_pathDevice = nullptr;
    QLineEdit* m_pourDate = nullptr;
    QLineEdit* m_testDate = nullptr;
    St_DirectionControls m_x;
    St_DirectionControls m_y;
    QPushButton* m_apply = nullptr;
    std::map<QObject*, std::function<void()>> m_leaveHandlers;
};

// Texts the member fields show.
QString IncorrectTimingText();
QString OpenProjectFileText();
QString InvalidMemberNumberText();

}  // namespace ferrolens

/*
 * Edits the header and the X and Y design values of the current member of data center nFileIndex,
 * and shows that member's evaluated results read-only. An editable field stores when it loses
 * focus or gets Return (combos also on activation) through EditMember, which snapshots the member,
 * runs one Store function, and only on a real change reevaluates if asked, records the old copy
 * for undo, marks the workspace modified and signals the tree, grid and graph. StoreMemberFields
 * and OnApply run every Store function as one undo step. bShown and m_bBusy gate all storing, so
 * ShowMember and Clear can move focus without writing anything back.
 */
#include "panel/MemberFields.h"

#include "app/EditCommands.h"
#include "datafile/DataFileLayout.h"
#include "evaluation/Evaluation.h"
#include "model/CodeTexts.h"
#include "model/GJCodes.h"
#include "panel/ByteWidthValidator.h"
#include "text/PlainInteger.h"
#include "text/TextCodec.h"

#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace ferrolens {
namespace {

// The written text StoreGJType compares against to tell a list type that has no code apart from a
// text that is no type at all, each getting its own status message.
const QString kPrecastTruss = QStringLiteral("precast truss");

QStringList StrengthItems()
{
    QStringList items;
    // Twenty items in steps of five: C5, C10, and so on up to C100.
    for (int n = 5; n <= 100; n += 5)
        items << QStringLiteral("C%1").arg(n);
    return items;
}

// The display counterpart of Stored: member bytes passed through DisplayText and read as the UTF-8
// that QString::fromStdString expects.
QString Shown(const std::string& raw)
{
    return QString::fromStdString(DisplayText(raw));
}

// A member's code text (type, detection type, path device) in the user's language.
QString ShownCode(const std::string& raw)
{
    return QString::fromStdString(ShownCodeText(DisplayText(raw)));
}

// The list items of a code combo: shown translated, each keeping its written text.
void AddCodeItems(QComboBox* combo, const std::vector<std::string_view>& written)
{
    // The shown text is what the user sees and types; the item data keeps the written form, which
    // WrittenCode reads back so that the translation is never stored.
    for (const std::string_view text : written)
        combo->addItem(QString::fromStdString(ShownCodeText(text)), QString::fromUtf8(text.data(), text.size()));
}

// The written text of what a code combo shows: the item's own when it shows a list item,
// else the text as typed.
QString WrittenCode(const QComboBox* combo, const QString& shown)
{
    // findText matches exactly, so a typed text that is not one of the items gives -1 and comes
    // back unchanged as its own written text.
    const int nIndex = combo->findText(shown);
    return nIndex >= 0 ? combo->itemData(nIndex).toString() : shown;
}

std::string Stored(const QString& text)
{
    // The UTF-8 of the text converted by Utf8ToGb18030, the byte form the member's strings hold
    // and that Shown turns back into a display text.
    return Utf8ToGb18030(text.toStdString());
}

QString IntText(int n)
{
    return QString::number(n);
}

QString FloatText(float f)
{
    // Two decimals, e.g. 3.5 shows as "3.50".
    return QString::asprintf("%.2f", static_cast<double>(f));
}

void SetComboText(QComboBox* combo, const QString& text)
{
    // Selects the matching item, or none (-1) for a text not on the list. setEditText must come
    // second, because changing the current index rewrites the edit text, and a stored value not on
    // the list must still show.
    combo->setCurrentIndex(combo->findText(text));
    combo->setEditText(text);
}

bool IsMemberNumber(const QString& number)
{
    // The length is counted in QChars. Since only ASCII is accepted, that is also the byte count
    // in the data file. An empty number passes, since all_of over no characters is true.
    if (number.size() > static_cast<qsizetype>(rbl::kGJNumSize))
        return false;
    return std::all_of(number.begin(), number.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

QString UpperCaseAscii(const QString& text)
{
    // Only a to z is raised, e.g. "ab1" becomes "AB1"; any other non-ASCII letter stays as it is
    // for IsMemberNumber to refuse.
    QString upper = text;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

}  // namespace

// Translated in the CMemberFields context so that these free functions share the panel's
// translations.
QString IncorrectTimingText()
{
    return CMemberFields::tr("Incorrect timing format!");
}

QString OpenProjectFileText()
{
    return CMemberFields::tr("Please open a project file !");
}

QString InvalidMemberNumberText()
{
    return CMemberFields::tr(
        "The member number may hold only the digits 0 to 9 and the letters A to Z, at most 6 characters.");
}

int StrengthCode(const QString& text)
{
    QString digits = text;
    // Every 'C' goes, so "C30" reads as 30, clamped into 16 bits by TypedInt16.
    digits.remove(QLatin1Char('C'));
    return TypedInt16(digits);
}

bool ParseDateText(const QString& text, TimeValues& values)
{
    // Positions counted from 0: "YY-MM-DD hh:mm:ss".
    if (text.size() != 17)
        return false;
    // indexOf returns the first match, so each search starting just past the previous separator
    // pins the separators at 2, 5, 8, 11 and 14. Only positions and digits are checked, not the
    // ranges of the values.
    const qsizetype dash1 = text.indexOf(QLatin1Char('-'));
    if (dash1 != 2 || text.indexOf(QLatin1Char('-'), dash1 + 1) != 5)
        return false;
    if (text.indexOf(QLatin1Char(' '), 6) != 8)
        return false;
    if (text.indexOf(QLatin1Char(':'), 9) != 11 || text.indexOf(QLatin1Char(':'), 12) != 14)
        return false;
    for (QChar c : text) {
        if (c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char(' '))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // The first character of each two-digit field; they fill values[0] to values[5] in the order
    // the text gives them.
    const qsizetype starts[6] = {0, 3, 6, 9, 12, 15};
    for (std::size_t i = 0; i < 6; ++i)
        values[i] = PlainToInt(text.mid(starts[i], 2).toStdString());
    // The text carries six fields, so the two trailing entries are always zero after a successful
    // parse.
    values[6] = 0;
    values[7] = 0;
    return true;
}

std::int16_t TypedInt16(const QString& text)
{
    // Out-of-range numbers are clamped rather than wrapped: 40000 becomes 32767 and -40000 becomes
    // -32768.
    const int n = PlainToInt(text.toStdString());
    return static_cast<std::int16_t>(
        std::clamp(n, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                   static_cast<int>(std::numeric_limits<std::int16_t>::max())));
}

std::string FixedWidthText(const QString& text, std::size_t width)
{
    std::string bytes;
    // Converts one character at a time, so a character whose stored bytes would pass the width is
    // left out whole and never split. With width 4, "ab" and then two characters of two bytes each
    // keeps "ab" and the first of them.
    for (const char32_t c : text.toUcs4()) {
        if (c == 0)
            break;
        const std::string one = Stored(QString::fromUcs4(&c, 1));
        // Stops at the first character that no longer fits, which may come after a run of shorter
        // ones.
        if (bytes.size() + one.size() > width)
            break;
        bytes += one;
    }
    // Pads with NUL, so the result is always exactly width bytes, as a fixed-size field of the
    // data file needs.
    bytes.resize(width, '\0');
    return bytes;
}

CMemberFields::CMemberFields(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_prompts(prompts), m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("memberFields"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // m_content must exist before BuildControls, which parents every field to it, and before
    // setWidget hands it to the scroll area.
    m_content = new QWidget;
    BuildControls();
    m_scroll->setWidget(m_content);
    // Apply stays in sight below the fields, however far they are scrolled.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    layout->addLayout(buttons);
    // Starts disabled and with bShown false until ShowMember gets a valid member; m_apply exists
    // only once BuildControls has run, which is why the button row is laid out after it.
    Clear();
}

QLineEdit* CMemberFields::AddEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QComboBox* CMemberFields::AddCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Editable so that a stored value that is not on the list can still be shown and typed.
    combo->setEditable(true);
    // A typed text is a value for the member, not a new entry of the fixed list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // Completion must not turn a stored "others" into the list's "Others".
    if (combo->completer())
        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return combo;
}

void CMemberFields::OnLeave(QWidget* control, std::function<void()> handler)
{
    // One handler per control: calling OnLeave again for the same control replaces the earlier
    // handler in m_leaveHandlers.
    control->installEventFilter(this);
    m_leaveHandlers[control] = handler;
    // Return in a line edit stores at once without moving the focus; combos rely on focus-out and,
    // where the caller connects it, activation.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::returnPressed, this, handler);
}

bool CMemberFields::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a combo's list or switching to another window is not leaving the field.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            const auto found = m_leaveHandlers.find(watched);
            if (found != m_leaveHandlers.end())
                found->second();
        }
    }
    // The event always goes on to the base class, so the field still loses focus normally after
    // its handler has run.
    return QWidget::eventFilter(watched, event);
}

void CMemberFields::BuildControls()
{
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(4, 4, 4, 4);
    // The header in two columns of label and field, the directions side by side: the panel
    // is wide and the tree and grid below need the height.
    auto* header = new QGridLayout;
    // Columns 1 and 3 hold the fields, so the extra width goes to them and not to the labels.
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setHorizontalSpacing(6);
    header->setVerticalSpacing(3);
    layout->addLayout(header);

    m_name = AddEdit(m_content, QStringLiteral("strGJName"));
    m_number = AddEdit(m_content, QStringLiteral("strGJNum"));
    m_building = AddEdit(m_content, QStringLiteral("strBuildingNum"));
    m_unit = AddEdit(m_content, QStringLiteral("strUnitNum"));
    m_floor = AddEdit(m_content, QStringLiteral("nFloor"));
    m_position = AddEdit(m_content, QStringLiteral("strPosition"));
    m_type = AddCombo(m_content, QStringLiteral("strGJType"), {});
    AddCodeItems(m_type, GJTypeListTexts());
    m_strength = AddCombo(m_content, QStringLiteral("strStrength"), StrengthItems());
    m_detectType = AddCombo(m_content, QStringLiteral("strDetectType"), {});
    AddCodeItems(m_detectType, DetectTypeListTexts());
    m_pathDevice = AddCombo(m_content, QStringLiteral("strPathDevice"), {});
    AddCodeItems(m_pathDevice, PathDeviceListTexts());
    m_pourDate = AddEdit(m_content, QStringLiteral("strPourDate"));
    m_testDate = AddEdit(m_content, QStringLiteral("strTestDate"));

    const std::pair<const char*, QWidget*> headerRows[] = {
        {QT_TR_NOOP("Member Name"), m_name},
        {QT_TR_NOOP("Member Number"), m_number},
        {QT_TR_NOOP("Building Number"), m_building},
        {QT_TR_NOOP("Unit Number"), m_unit},
        {QT_TR_NOOP("Floor"), m_floor},
        {QT_TR_NOOP("Position"), m_position},
        {QT_TR_NOOP("Type"), m_type},
        {QT_TR_NOOP("Design Strength"), m_strength},
        {QT_TR_NOOP("Detection Type"), m_detectType},
        {QT_TR_NOOP("Path Device"), m_pathDevice},
        {QT_TR_NOOP("Pouring Date"), m_pourDate},
        {QT_TR_NOOP("Detection Date"), m_testDate},
    };
    int nRow = 0;
    int nColumn = 0;
    for (const auto& [label, field] : headerRows) {
        auto* text = new QLabel(tr(label), m_content);
        text->setBuddy(field);
        header->addWidget(text, nRow, nColumn);
        header->addWidget(field, nRow, nColumn + 1);
        // nColumn alternates 0, 2, 0, 2 and the row advances after each pair at column 2: the
        // twelve fields fill six rows, two per row.
        nColumn = 2 - nColumn;
        nRow += nColumn == 0 ? 1 : 0;
    }

    m_x = BuildDirection(tr("Information of X direction (mm)"), QStringLiteral("X"));
    m_y = BuildDirection(tr("Information of Y direction (mm)"), QStringLiteral("Y"));
    auto* directions = new QHBoxLayout;
    directions->addWidget(m_x.group);
    directions->addWidget(m_y.group);
    layout->addLayout(directions);
    layout->addStretch(1);
    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setObjectName(QStringLiteral("apply"));

    // Limits typing to the range an int16_t field holds; StoreInt clamps as well, for text that
    // arrives otherwise.
    auto* int16Validator = new QIntValidator(std::numeric_limits<std::int16_t>::min(),
                                             std::numeric_limits<std::int16_t>::max(), this);
    for (QLineEdit* edit : {m_floor, m_x.space, m_x.thickness, m_x.diameter, m_y.space, m_y.thickness, m_y.diameter})
        edit->setValidator(int16Validator);
    // The texts end where their fields in the data file end.
    m_name->setValidator(new CByteWidthValidator(rbl::kGJNameSize, m_name));
    m_building->setValidator(new CByteWidthValidator(rbl::kBuildingNumSize, m_building));
    m_unit->setValidator(new CByteWidthValidator(rbl::kUnitNumSize, m_unit));
    m_position->setValidator(new CByteWidthValidator(rbl::kPositionSize, m_position));

    // One handler shape for the plain text fields: a member pointer to the string and its width in
    // the file. EAfter::Nothing leaves grid and graph alone, since these texts appear in neither.
    const auto text = [this](QLineEdit* edit, std::string St_GJData::*field, std::size_t width, const QString& what) {
        OnLeave(edit, [this, edit, field, width, what] {
            EditMember(what, EAfter::Nothing, [this, edit, field, width](St_GJData& m) { StoreText(edit, m.*field, width); });
        });
    };
    // Name and number use EAfter::MemberText, so a change to what the tree shows emits
    // memberTextChanged and the grid and graph are refreshed.
    OnLeave(m_name, [this] {
        EditMember(tr("Member name"), EAfter::MemberText, [this](St_GJData& m) { StoreName(m); });
    });
    OnLeave(m_number, [this] {
        EditMember(tr("Member number"), EAfter::MemberText, [this](St_GJData& m) { StoreNumber(m); });
    });
    text(m_building, &St_GJData::strBuildingNum, rbl::kBuildingNumSize, tr("Building number"));
    text(m_unit, &St_GJData::strUnitNum, rbl::kUnitNumSize, tr("Unit number"));
    text(m_position, &St_GJData::strPosition, rbl::kPositionSize, tr("Position"));
    OnLeave(m_floor, [this] {
        EditMember(tr("Floor"), EAfter::Nothing, [this](St_GJData& m) { StoreInt(m_floor, m.nFloor); });
    });
    OnLeave(m_pourDate, [this] {
        EditMember(tr("Pouring date"), EAfter::Nothing,
                   [this](St_GJData& m) { StoreDate(m_pourDate, m.strPourDate, m.nPourTime); });
    });
    OnLeave(m_testDate, [this] {
        EditMember(tr("Detection date"), EAfter::Nothing,
                   [this](St_GJData& m) { StoreDate(m_testDate, m.strTestDate, m.nTestTime); });
    });
    // A type change reevaluates the member. Leaving the combo after activating it calls this a
    // second time, but StoreGJType then finds the text unchanged and the member compares equal, so
    // nothing is recorded twice.
    const auto typeHandler = [this] {
        EditMember(tr("Member type"), EAfter::Reevaluate, [this](St_GJData& m) { StoreGJType(m); });
    };
    OnLeave(m_type, typeHandler);
    connect(m_type, &QComboBox::activated, this, typeHandler);
    const auto strengthHandler = [this] {
        EditMember(tr("Design strength"), EAfter::Nothing, [this](St_GJData& m) { StoreStrength(m); });
    };
    OnLeave(m_strength, strengthHandler);
    connect(m_strength, &QComboBox::activated, this, strengthHandler);
    // Stored only on leaving; the detection type combo gets no handler at all, is kept disabled by
    // EnableControls and is written only by OnApply.
    OnLeave(m_pathDevice, [this] {
        EditMember(tr("Path device"), EAfter::Nothing, [this](St_GJData& m) { StorePathDevice(m); });
    });
    // Two member pointers: the direction's St_GJResult inside the member, then the design field
    // inside it. Only the thicknesses reevaluate, the other design values store and stop.
    const auto design = [this](QLineEdit* edit, St_GJResult St_GJData::*result, std::int16_t St_GJResult::*field,
                               EAfter after, const QString& what) {
        OnLeave(edit, [this, edit, result, field, after, what] {
            EditMember(what, after, [this, edit, result, field](St_GJData& m) { StoreInt(edit, (m.*result).*field); });
        });
    };
    design(m_x.space, &St_GJData::stResultX, &St_GJResult::nDesignSpace, EAfter::Nothing,
           tr("X design spacing"));
    design(m_x.thickness, &St_GJData::stResultX, &St_GJResult::nDesignThickness, EAfter::Reevaluate,
           tr("X design thickness"));
    design(m_x.diameter, &St_GJData::stResultX, &St_GJResult::nDesignDiameter, EAfter::Nothing,
           tr("X design diameter"));
    design(m_y.space, &St_GJData::stResultY, &St_GJResult::nDesignSpace, EAfter::Nothing,
           tr("Y design spacing"));
    design(m_y.thickness, &St_GJData::stResultY, &St_GJResult::nDesignThickness, EAfter::Reevaluate,
           tr("Y design thickness"));
    design(m_y.diameter, &St_GJData::stResultY, &St_GJResult::nDesignDiameter, EAfter::Nothing,
           tr("Y design diameter"));
    connect(m_apply, &QPushButton::clicked, this, &CMemberFields::OnApply);
}

CMemberFields::St_DirectionControls CMemberFields::BuildDirection(const QString& title, const QString& suffix)
{
    St_DirectionControls c;
    c.group = new QGroupBox(title, m_content);
    // The suffix keeps the object names of the two groups apart, e.g. nDesignSpaceX and
    // nDesignSpaceY.
    c.group->setObjectName(QStringLiteral("group") + suffix);
    auto* form = new QFormLayout(c.group);
    form->setVerticalSpacing(2);
    form->setContentsMargins(6, 4, 6, 4);
    const auto row = [&](const QString& label, const QString& name) {
        QLineEdit* edit = AddEdit(c.group, name + suffix);
        form->addRow(label, edit);
        return edit;
    };
    c.space = row(tr("Space"), QStringLiteral("nDesignSpace"));
    c.thickness = row(tr("Design Thickness"), QStringLiteral("nDesignThickness"));
    c.diameter = row(tr("Design Diameter"), QStringLiteral("nDesignDiameter"));
    c.dots = row(tr("Dots Number"), QStringLiteral("nDots"));
    c.maxThickness = row(tr("Maximum Thickness"), QStringLiteral("nMaxThickness"));
    c.minThickness = row(tr("Minimum Thickness"), QStringLiteral("nMinThickness"));
    c.maxDiameter = row(tr("Max Diameter"), QStringLiteral("nMaxDiameter"));
    c.minDiameter = row(tr("Min Diameter"), QStringLiteral("nMinDiameter"));
    c.avgThickness = row(tr("Average Thickness"), QStringLiteral("fAvgThickness"));
    c.stdThickness = row(tr("Standard deviation of thickness"), QStringLiteral("fStdThickness"));
    c.totalDiameter = row(tr("Total Diameter"), QStringLiteral("nTotalDiameter"));
    c.diameterNum = row(tr("Diameter Number"), QStringLiteral("nDiameterNum"));
    c.qualifiedDots = row(tr("Qualified Dots"), QStringLiteral("nQualifiedDots"));
    c.avgSpace = row(tr("Average Space"), QStringLiteral("fAvgSpace"));
    c.rebarNum = row(tr("Number of rebars"), QStringLiteral("nRebarNum"));
    c.nc = row(tr("NC"), QStringLiteral("strNC"));
    return c;
}

CGJDataCenterRC* CMemberFields::Center()
{
    if (nFileIndex < 0 || nFileIndex >= static_cast<int>(m_workspace.DataCenterList.size()))
        return nullptr;
    return m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
}

int CMemberFields::CurrentIndex()
{
    CGJDataCenterRC* center = Center();
    // A negative nCurGJ is read as member 0; -1 comes back only without a center. CurrentMember
    // still checks the index against vecGJData, so an empty member list gives no member.
    return center ? std::max(center->nCurGJ, 0) : -1;
}

St_GJData* CMemberFields::CurrentMember()
{
    CGJDataCenterRC* center = Center();
    const int nGJ = CurrentIndex();
    if (!center || nGJ < 0 || nGJ >= static_cast<int>(center->vecGJData.size()))
        return nullptr;
    return &center->vecGJData[static_cast<std::size_t>(nGJ)];
}

void CMemberFields::Clear()
{
    // bShown goes false before the fields are emptied, so any focus moves caused by clearing and
    // disabling store nothing.
    bShown = false;
    for (QLineEdit* edit : m_content->findChildren<QLineEdit*>())
        edit->clear();
    for (QComboBox* combo : m_content->findChildren<QComboBox*>())
        SetComboText(combo, QString());
    m_content->setEnabled(false);
}

void CMemberFields::ShowMember(int nGJ)
{
    CGJDataCenterRC* center = Center();
    if (!center || nGJ < 0 || nGJ >= static_cast<int>(center->vecGJData.size())) {
        Clear();
        return;
    }
    const St_GJData& member = center->vecGJData[static_cast<std::size_t>(nGJ)];
    // The previous flag is restored rather than cleared, so a ShowMember called while a store is
    // running leaves that store's guard in place.
    const bool bWasBusy = m_bBusy;
    m_bBusy = true;  // filling and disabling move the focus; nothing is stored meanwhile
    m_content->setEnabled(true);
    QString name = Shown(member.strGJName);
    // An unnamed member shows its number in the name field; StoreName recognises that text and
    // does not turn it into a name.
    if (name.isEmpty())
        name = Shown(member.strGJNum);
    m_name->setText(name);
    m_number->setText(Shown(member.strGJNum));
    m_building->setText(Shown(member.strBuildingNum));
    m_unit->setText(Shown(member.strUnitNum));
    m_floor->setText(IntText(member.nFloor));
    m_position->setText(Shown(member.strPosition));
    SetComboText(m_type, ShownCode(member.strGJType));
    SetComboText(m_strength, Shown(member.strStrength));
    SetComboText(m_detectType, ShownCode(member.strDetectType));
    SetComboText(m_pathDevice, ShownCode(member.strPathDevice));
    m_pourDate->setText(Shown(member.strPourDate));
    m_testDate->setText(Shown(member.strTestDate));
    m_x.space->setText(IntText(member.stResultX.nDesignSpace));
    m_x.thickness->setText(IntText(member.stResultX.nDesignThickness));
    m_x.diameter->setText(IntText(member.stResultX.nDesignDiameter));
    m_y.space->setText(IntText(member.stResultY.nDesignSpace));
    m_y.thickness->setText(IntText(member.stResultY.nDesignThickness));
    m_y.diameter->setText(IntText(member.stResultY.nDesignDiameter));
    ShowResults(member);
    // Runs after every text is set; it re-enables what Clear disabled and then locks the result
    // fields.
    EnableControls(member);
    m_bBusy = bWasBusy;
    bShown = true;
}

void CMemberFields::ShowDirection(const St_DirectionControls& c, const St_GJResult& result, std::size_t nDots)
{
    // The dot count comes from the direction's point list, not from the stored result.
    c.dots->setText(IntText(static_cast<int>(nDots)));
    c.maxThickness->setText(IntText(result.nMaxThickness));
    c.minThickness->setText(IntText(result.nMinThickness));
    c.maxDiameter->setText(IntText(result.nMaxDiameter));
    c.minDiameter->setText(IntText(result.nMinDiameter));
    c.avgThickness->setText(FloatText(result.fAvgThickness));
    c.stdThickness->setText(FloatText(result.fStdThickness));
    c.totalDiameter->setText(IntText(result.nTotalDiameter));
    c.diameterNum->setText(IntText(result.nDiameterNum));
    c.qualifiedDots->setText(IntText(result.nQualifiedDots));
    c.avgSpace->setText(FloatText(result.fAvgSpace));
    c.rebarNum->setText(IntText(result.nRebarNum));
    c.nc->setText(Shown(result.strNC));
}

void CMemberFields::ShowResults(const St_GJData& member)
{
    ShowDirection(m_x, member.stResultX, member.vecXPoints.size());
    ShowDirection(m_y, member.stResultY, member.vecYPoints.size());
}

void CMemberFields::EnableControls(const St_GJData& member)
{
    // Everything, labels and groups included, is enabled first; the result fields and the
    // detection type are then turned off again, so the order of these steps matters.
    for (QWidget* control : m_content->findChildren<QWidget*>())
        control->setEnabled(true);
    const auto direction = [](const St_DirectionControls& c, const St_GJResult& result) {
        for (QLineEdit* edit : {c.dots, c.maxThickness, c.minThickness, c.maxDiameter, c.minDiameter, c.avgThickness,
                                c.stdThickness, c.totalDiameter, c.diameterNum, c.qualifiedDots, c.avgSpace,
                                c.rebarNum, c.nc})
            edit->setEnabled(false);
        // Design values of a direction that was not surveyed have nothing to act on.
        const bool bSurveyed = result.nRecordDots > 0;
        for (QLineEdit* edit : {c.space, c.thickness, c.diameter})
            edit->setEnabled(bSurveyed);
    };
    direction(m_x, member.stResultX);
    direction(m_y, member.stResultY);
    // Detection type is always read-only here; OnApply is the only path that stores it.
    m_detectType->setEnabled(false);
}

void CMemberFields::Reevaluate(CGJDataCenterRC& center, int nGJ)
{
    St_GJData& member = center.vecGJData[static_cast<std::size_t>(nGJ)];
    // Deviation first, qualified dots next, then statistics and the rebuilt direction point lists.
    CalcDeviation(member);
    CalcQualifiedDots(center, member);
    // The statistics of one member depend on nothing else, and only this member is recorded
    // for undo, so the others are left alone.
    CalcStatistics(member);
    BuildDirectionPoints(center, nGJ);
}

void CMemberFields::EditMember(const QString& what, EAfter after, const std::function<void(St_GJData&)>& store)
{
    // Nothing is stored while no member is shown, or while another store runs: a Store function's
    // prompt or setText can move focus and fire a second leave handler, which is ignored here.
    if (!bShown || m_bBusy)
        return;
    CGJDataCenterRC* center = Center();
    St_GJData* member = CurrentMember();
    if (!center || !member)
        return;
    // Set before store runs so that any leave handler set off by the store's own prompts or text
    // changes returns at once.
    m_bBusy = true;
    const int nGJ = CurrentIndex();
    // The full copy taken before the store is both the test for a change and the state handed to
    // undo. The display texts of name and number are kept apart to detect a change in what the
    // tree shows.
    St_GJData before = *member;
    const std::string strNameBefore = DisplayText(member->strGJName);
    const std::string strNumBefore = DisplayText(member->strGJNum);
    store(*member);
    // Only a real difference counts: an untouched field, a refused value or a clamp back to the
    // same number records nothing and leaves the workspace unmodified.
    const bool bChanged = !(*member == before);
    if (bChanged) {
        if (after == EAfter::Reevaluate)
            Reevaluate(*center, nGJ);
        RecordMemberEdit(m_workspace, nFileIndex, nGJ, std::move(before), what);
        m_workspace.MarkModified();
        ShowResults(*member);
        // EAfter::Nothing stops at the fields; MemberText and Reevaluate both refill the grid and
        // refresh the graph, and only MemberText can also tell the tree to update.
        if (after != EAfter::Nothing) {
            if (after == EAfter::MemberText &&
                (DisplayText(member->strGJName) != strNameBefore || DisplayText(member->strGJNum) != strNumBefore))
                emit memberTextChanged();
            emit fillGrid(center->nCurGJ, center->nCurLine);
            emit refreshGraph(nFileIndex);
        }
    }
    m_bBusy = false;
}

void CMemberFields::StoreName(St_GJData& member)
{
    const QString text = m_name->text();
    // An unnamed member shows its number here; leaving that as it is names nothing.
    if (DisplayText(member.strGJName).empty() && text == Shown(member.strGJNum))
        return;
    StoreText(m_name, member.strGJName, rbl::kGJNameSize);
}

void CMemberFields::StoreNumber(St_GJData& member)
{
    const QString number = UpperCaseAscii(m_number->text());
    // Unchanged apart from case: the field takes the upper-case form and the member stays as it
    // is, e.g. "ab1" shows as "AB1" when the member already holds that.
    if (number == Shown(member.strGJNum)) {
        m_number->setText(number);
        return;
    }
    // A refused number brings a warning and the stored number back into the field, and leaves the
    // member untouched.
    if (!IsMemberNumber(number)) {
        m_prompts.Message(InvalidMemberNumberText(), kAppTitle, EPromptButtons::Ok, EPromptIcon::Warning);
        m_number->setText(Shown(member.strGJNum));
        return;
    }
    member.strGJNum = number.toStdString();
    m_number->setText(number);
}

void CMemberFields::StoreText(QLineEdit* edit, std::string& field, std::size_t width)
{
    // An untouched field leaves the stored bytes as they are instead of rewriting them to the
    // fixed width.
    if (edit->text() == Shown(field))
        return;
    field = FixedWidthText(edit->text(), width);
}

void CMemberFields::StoreInt(QLineEdit* edit, std::int16_t& field)
{
    // Always written, then shown back as stored, so the field shows the clamped value;
    // EditMember's comparison keeps an equal number from counting as an edit.
    field = TypedInt16(edit->text());
    edit->setText(IntText(field));
}

void CMemberFields::StoreDate(QLineEdit* edit, std::string& text, TimeValues& values)
{
    const QString typed = edit->text();
    // A date left as it was keeps its values, even one the file holds in another form.
    if (typed == Shown(text))
        return;
    // The typed text is kept even when it does not parse; only the time values are then zeroed,
    // and a warning follows.
    text = Stored(typed);
    if (!ParseDateText(typed, values)) {
        values.fill(0);
        m_prompts.Message(IncorrectTimingText(), kAppTitle, EPromptButtons::Ok, EPromptIcon::Warning);
    }
}

void CMemberFields::StoreGJType(St_GJData& member)
{
    const QString text = m_type->currentText();
    if (text == ShownCode(member.strGJType))
        return;
    // Maps the shown, translated text back to its written form before the code lookup, so the
    // member stores the written text.
    const QString written = WrittenCode(m_type, text);
    const std::optional<int> code = GJTypeCode(written.toStdString());
    if (!code) {
        // A type without a code in the data file (or a text no type has) would be lost on
        // saving: the member keeps its type.
        const QString stored = ShownCode(member.strGJType);
        SetComboText(m_type, stored);
        // The precast truss item is on the list but has no code, so it gets its own message; any
        // other refusal is not a member type.
        emit statusMessage(
            written == kPrecastTruss
                ? tr("\"%1\" has no type code in the data file; the member stays \"%2\".").arg(text, stored)
                : tr("\"%1\" is not a member type; the member stays \"%2\".").arg(text, stored));
        return;
    }
    member.strGJType = Stored(written);
    member.nGJType = static_cast<std::int16_t>(*code);
}

void CMemberFields::StoreStrength(St_GJData& member)
{
    const QString text = m_strength->currentText();
    // No check against the list: any typed text is stored, with its code read from the digits
    // after the C.
    if (text == Shown(member.strStrength))
        return;
    member.strStrength = Stored(text);
    member.nStrength = static_cast<std::int16_t>(StrengthCode(text));
}

void CMemberFields::StoreDetectType(St_GJData& member)
{
    const QString text = m_detectType->currentText();
    // Unlike type and path device, an unknown detection type is refused silently, with no status
    // message.
    if (text == ShownCode(member.strDetectType))
        return;
    const QString written = WrittenCode(m_detectType, text);
    const std::optional<int> code = DetectTypeCode(written.toStdString());
    if (!code) {
        SetComboText(m_detectType, ShownCode(member.strDetectType));
        return;
    }
    member.strDetectType = Stored(written);
    member.nDetectType = static_cast<std::int16_t>(*code);
}

void CMemberFields::StorePathDevice(St_GJData& member)
{
    const QString text = m_pathDevice->currentText();
    if (text == ShownCode(member.strPathDevice))
        return;
    const QString written = WrittenCode(m_pathDevice, text);
    const std::optional<int> code = PathDeviceCode(written.toStdString());
    if (!code) {
        const QString stored = ShownCode(member.strPathDevice);
        SetComboText(m_pathDevice, stored);
        emit statusMessage(tr("\"%1\" is not a path device setting; it stays \"%2\".").arg(text, stored));
        return;
    }
    member.strPathDevice = Stored(written);
    member.nPathDevice = static_cast<std::int16_t>(*code);
}

void CMemberFields::StoreDesign(St_GJData& member)
{
    StoreInt(m_x.space, member.stResultX.nDesignSpace);
    StoreInt(m_x.thickness, member.stResultX.nDesignThickness);
    StoreInt(m_x.diameter, member.stResultX.nDesignDiameter);
    StoreInt(m_y.space, member.stResultY.nDesignSpace);
    StoreInt(m_y.thickness, member.stResultY.nDesignThickness);
    StoreInt(m_y.diameter, member.stResultY.nDesignDiameter);
}

void CMemberFields::StoreAll(St_GJData& member, bool bWithDetectType)
{
    // Each Store function skips or refuses on its own, so one bad field does not stop the rest
    // from being stored.
    StoreName(member);
    StoreNumber(member);
    StoreGJType(member);
    StoreDate(m_pourDate, member.strPourDate, member.nPourTime);
    StoreText(m_position, member.strPosition, rbl::kPositionSize);
    StoreDate(m_testDate, member.strTestDate, member.nTestTime);
    StoreText(m_building, member.strBuildingNum, rbl::kBuildingNumSize);
    StoreStrength(member);
    StoreText(m_unit, member.strUnitNum, rbl::kUnitNumSize);
    StoreInt(m_floor, member.nFloor);
    // Only OnApply passes true; StoreMemberFields leaves the detection type as the member has it.
    if (bWithDetectType)
        StoreDetectType(member);
    StorePathDevice(member);
    StoreDesign(member);
}

namespace {

// The tree shows the name, or the number when the name is empty.
bool TreeTextDiffers(const St_GJData& a, const St_GJData& b)
{
    // Compares the display texts of both name and number, because the tree shows the name or, when
    // it is empty, the number.
    return DisplayText(a.strGJName) != DisplayText(b.strGJName) || DisplayText(a.strGJNum) != DisplayText(b.strGJNum);
}

}  // namespace

void CMemberFields::StoreMemberFields()
{
    // Same guards as EditMember, but it stores every field in a single undo step labelled "Member
    // fields", and emits neither fillGrid nor refreshGraph.
    if (!bShown || m_bBusy)
        return;
    CGJDataCenterRC* center = Center();
    St_GJData* member = CurrentMember();
    if (!center || !member)
        return;
    m_bBusy = true;
    const int nGJ = CurrentIndex();
    St_GJData before = *member;
    // Detection type excluded; see StoreAll.
    StoreAll(*member, false);
    const bool bTextChanged = TreeTextDiffers(*member, before);
    // A changed window or design thickness moves every deviation, and the direction lists
    // carry copies of the dots: bring them along as the field's own handler would have.
    if (member->nGJType != before.nGJType ||
        member->stResultX.nDesignThickness != before.stResultX.nDesignThickness ||
        member->stResultY.nDesignThickness != before.stResultY.nDesignThickness) {
        Reevaluate(*center, nGJ);
    } else {
        // With no thickness or type change, only deviation and qualified dots are recomputed;
        // statistics and direction lists stay as they are.
        CalcDeviation(*member);
        CalcQualifiedDots(*center, *member);
    }
    // Tested after the recalculation, so a difference in recomputed values alone also records an
    // undo step.
    if (!(*member == before)) {
        RecordMemberEdit(m_workspace, nFileIndex, nGJ, std::move(before), tr("Member fields"));
        m_workspace.MarkModified();
        ShowResults(*member);
        if (bTextChanged)
            emit memberTextChanged();
    }
    m_bBusy = false;
}

void CMemberFields::OnApply()
{
    // Checked first, so without a project the prompt shows even when no member is shown.
    if (!m_workspace.bProjectOpen) {
        m_prompts.Message(OpenProjectFileText(), kAppTitle, EPromptButtons::Ok, EPromptIcon::Warning);
        return;
    }
    if (!bShown || m_bBusy)
        return;
    CGJDataCenterRC* center = Center();
    St_GJData* member = CurrentMember();
    if (!center || !member)
        return;
    m_bBusy = true;
    const int nGJ = CurrentIndex();
    St_GJData before = *member;
    // Stores detection type too, then trims tail points and runs the full evaluation; everything
    // together is one undo step labelled "Apply".
    StoreAll(*member, true);
    const bool bTextChanged = TreeTextDiffers(*member, before);
    // Trimming comes before any calculation, so deviation, qualified dots, direction lists and
    // statistics all see the trimmed points.
    TrimTailPoints(*member);
    CalcDeviation(*member);
    CalcQualifiedDots(*center, *member);
    BuildDirectionPoints(*center, nGJ);
    CalcStatistics(*member);
    if (!(*member == before)) {
        RecordMemberEdit(m_workspace, nFileIndex, nGJ, std::move(before), tr("Apply"));
        m_workspace.MarkModified();
        if (bTextChanged)
            emit memberTextChanged();
    }
    // Results are shown and grid and graph refreshed even when nothing changed, unlike the
    // per-field path.
    ShowResults(*member);
    m_bBusy = false;
    // The signals go out only after m_bBusy is cleared, so slots that call back into this panel,
    // for instance ShowMember, run with the flag as normal.
    emit fillGrid(center->nCurGJ, center->nCurLine);
    emit refreshGraph(nFileIndex);
}

}  // namespace ferrolens

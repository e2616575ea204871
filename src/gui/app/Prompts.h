#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>

class QWidget;

namespace ferrolens {

// OkOpenFolder: a notice about written files, with a button that shows their folder.
enum class EPromptButtons { Ok, OkCancel, YesNoCancel, OkOpenFolder };
enum class EPromptAnswer { Ok, Cancel, Yes, No, OpenFolder };
enum class EPromptIcon { None, Information, Question, Warning, Critical };

// Every question, notice and file or folder choice the program puts to the user. The
// program uses Qt's dialogs; tests give scripted answers.
class CPrompts {
public:
    virtual ~CPrompts() = default;
    virtual EPromptAnswer Message(const QString& text, const QString& caption, EPromptButtons buttons,
                                  EPromptIcon icon = EPromptIcon::None,
                                  EPromptAnswer defaultAnswer = EPromptAnswer::Ok) = 0;
    // Existing files to open; empty when cancelled.
    virtual QStringList OpenFiles(const QString& caption, const QString& filter, bool bSeveral) = 0;
    // A file to save to; empty when cancelled. bConfirmOverwrite asks before an existing file
    // is chosen. A name typed without an extension gets the one of the filter's first pattern.
    virtual QString SaveFile(const QString& caption, const QString& filter, const QString& suggested,
                             bool bConfirmOverwrite) = 0;
    // An existing folder; empty when cancelled.
    virtual QString ChooseFolder(const QString& caption) = 0;
    // Shows a folder in the desktop's file manager.
    virtual void ShowFolder(const std::filesystem::path& folder) = 0;
    // Opens a document with the desktop's application for its kind; nothing happens when
    // there is none.
    virtual void OpenDocument(const std::filesystem::path& document) = 0;
};

// The prompts of the running program, as Qt dialogs over `parent`.
class CQtPrompts : public CPrompts {
public:
    explicit CQtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    EPromptAnswer Message(const QString& text, const QString& caption, EPromptButtons buttons, EPromptIcon icon,
                          EPromptAnswer defaultAnswer) override;
    QStringList OpenFiles(const QString& caption, const QString& filter, bool bSeveral) override;
    QString SaveFile(const QString& caption, const QString& filter, const QString& suggested,
                     bool bConfirmOverwrite) override;
    QString ChooseFolder(const QString& caption) override;
    void ShowFolder(const std::filesystem::path& folder) override;
    void OpenDocument(const std::filesystem::path& document) override;

private:
    QWidget* m_parent;
};

// Texts the program shows in several places; the program's name is not translated.
inline const QString kAppTitle = QStringLiteral("Ferrolens");
QString NoticeCaption();
QString OpenProjectFirstText();
QString DataFileFilter();

}  // namespace ferrolens

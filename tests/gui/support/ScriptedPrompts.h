#pragma once

#include "app/Prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

// Prompts with answers a test gives in advance. Every prompt asked is recorded; a prompt
// of a kind with no answer left, or an answer the prompt's buttons do not offer, fails the
// running Qt test and is answered as cancelled so that the code under test winds down.
namespace ferrolens::test {

enum class EPromptKind { Message, OpenFiles, SaveFile, ChooseFolder, ShowFolder, OpenDocument };

// One prompt as the code asked it. For the file and folder dialogs strText is empty.
struct St_PromptRecord {
    EPromptKind eKind = EPromptKind::Message;
    QString strText;
    QString strCaption;
    EPromptButtons eButtons = EPromptButtons::Ok;
    EPromptIcon eIcon = EPromptIcon::None;
    EPromptAnswer eDefault = EPromptAnswer::Ok;
    QString strFilter;          // file dialogs
    bool bSeveral = false;      // OpenFiles
    QString strSuggested;       // SaveFile
    std::filesystem::path folder;  // ShowFolder; OpenDocument: the document
    bool bConfirmOverwrite = false;
    bool bScripted = true;      // false: no answer was queued for it
};

class CScriptedPrompts : public CPrompts {
public:
    // Runs while the prompt is "open", before the answer is given (to look at the state the
    // program shows then).
    using DuringPrompt = std::function<void(const St_PromptRecord&)>;

    // Queues the answer to the next message box. With `textContains`, the message must hold
    // that text, or the test fails.
    CScriptedPrompts& AnswerMessage(EPromptAnswer answer, const QString& textContains = {}, DuringPrompt during = {});
    // Queues the files of the next open dialog; an empty list cancels it.
    CScriptedPrompts& AnswerOpenFiles(const QStringList& files, DuringPrompt during = {});
    // Queues the file of the next save dialog; empty cancels it.
    CScriptedPrompts& AnswerSaveFile(const QString& file, DuringPrompt during = {});
    // Queues the folder of the next folder dialog; empty cancels it.
    CScriptedPrompts& AnswerChooseFolder(const QString& folder, DuringPrompt during = {});

    EPromptAnswer Message(const QString& text, const QString& caption, EPromptButtons buttons,
                          EPromptIcon icon = EPromptIcon::None,
                          EPromptAnswer defaultAnswer = EPromptAnswer::Ok) override;
    QStringList OpenFiles(const QString& caption, const QString& filter, bool bSeveral) override;
    QString SaveFile(const QString& caption, const QString& filter, const QString& suggested,
                     bool bConfirmOverwrite) override;
    QString ChooseFolder(const QString& caption) override;
    // Recorded with the folder as its text (and its path); nothing is shown.
    void ShowFolder(const std::filesystem::path& folder) override;
    // Recorded likewise; nothing is opened.
    void OpenDocument(const std::filesystem::path& document) override;

    // Every prompt, in the order asked.
    const std::vector<St_PromptRecord>& Asked() const { return m_asked; }
    // Only the message boxes, and their texts.
    std::vector<St_PromptRecord> Messages() const;
    QStringList MessageTexts() const;
    int CountOf(EPromptKind eKind) const;

    // Answers queued but not asked for, described; empty when all were used.
    QStringList UnusedAnswers() const;
    // Fails the running test when answers were left over (the code asked fewer prompts than scripted).
    bool VerifyAllAnswered() const;
    // Forgets the record and every queued answer.
    void Reset();

private:
    struct St_MessageAnswer {
        EPromptAnswer eAnswer;
        QString strTextContains;
        DuringPrompt during;
    };
    template <typename T>
    struct St_Answer {
        T value;
        DuringPrompt during;
    };

    void Unscripted(const St_PromptRecord& record);

    std::deque<St_MessageAnswer> m_messageAnswers;
    std::deque<St_Answer<QStringList>> m_openAnswers;
    std::deque<St_Answer<QString>> m_saveAnswers;
    std::deque<St_Answer<QString>> m_folderAnswers;
    std::vector<St_PromptRecord> m_asked;
};

QString DescribePrompt(const St_PromptRecord& record);

}  // namespace ferrolens::test

/*
 * Implements the scripted prompts: each Answer call appends to a first-in-first-out queue of its
 * own kind, and each prompt the code under test raises is first appended to the record of asked
 * prompts and then takes the front answer of its kind. A missing answer, a message without the
 * expected text, a button the box does not offer, or several files for a single-file dialog fails
 * the running Qt test, and the prompt then gives its closing answer or an empty result. The during
 * callback runs only after these checks pass, just before the answer is returned. ShowFolder and
 * OpenDocument are only recorded; the query methods read the record, and VerifyAllAnswered reports
 * queued answers left over.
 */
#include "support/ScriptedPrompts.h"

#include "app/PathConversion.h"

#include <QTest>

namespace ferrolens::test {
namespace {

// Gives the kind's word for failure texts; a value outside the enumeration gives an empty string.
QString KindName(EPromptKind eKind)
{
    switch (eKind) {
    case EPromptKind::Message: return QStringLiteral("message");
    case EPromptKind::OpenFiles: return QStringLiteral("open dialog");
    case EPromptKind::SaveFile: return QStringLiteral("save dialog");
    case EPromptKind::ChooseFolder: return QStringLiteral("folder dialog");
    case EPromptKind::ShowFolder: return QStringLiteral("folder shown");
    case EPromptKind::OpenDocument: return QStringLiteral("document opened");
    }
    return QString();
}

// Names the button set as its enumerator is spelled, for DescribePrompt; empty for a value outside
// the enumeration.
QString ButtonsName(EPromptButtons eButtons)
{
    switch (eButtons) {
    case EPromptButtons::Ok: return QStringLiteral("Ok");
    case EPromptButtons::OkCancel: return QStringLiteral("OkCancel");
    case EPromptButtons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case EPromptButtons::OkOpenFolder: return QStringLiteral("OkOpenFolder");
    }
    return QString();
}

// Names an answer for failure texts and UnusedAnswers; empty for a value outside the enumeration.
QString AnswerName(EPromptAnswer eAnswer)
{
    switch (eAnswer) {
    case EPromptAnswer::Ok: return QStringLiteral("Ok");
    case EPromptAnswer::Cancel: return QStringLiteral("Cancel");
    case EPromptAnswer::Yes: return QStringLiteral("Yes");
    case EPromptAnswer::No: return QStringLiteral("No");
    case EPromptAnswer::OpenFolder: return QStringLiteral("OpenFolder");
    }
    return QString();
}

// Whether the box's buttons include the answer; for example OkCancel offers Ok and Cancel but not
// Yes, so a scripted Yes to it fails in Message.
bool Offers(EPromptButtons eButtons, EPromptAnswer eAnswer)
{
    switch (eButtons) {
    case EPromptButtons::Ok: return eAnswer == EPromptAnswer::Ok;
    case EPromptButtons::OkCancel: return eAnswer == EPromptAnswer::Ok || eAnswer == EPromptAnswer::Cancel;
    case EPromptButtons::YesNoCancel:
        return eAnswer == EPromptAnswer::Yes || eAnswer == EPromptAnswer::No || eAnswer == EPromptAnswer::Cancel;
    case EPromptButtons::OkOpenFolder: return eAnswer == EPromptAnswer::Ok || eAnswer == EPromptAnswer::OpenFolder;
    }
    return false;
}

// The answer a user gives by closing the box: Cancel where there is one.
EPromptAnswer CloseAnswer(EPromptButtons eButtons)
{
    // Sets without a Cancel button close with Ok: Ok and OkOpenFolder give Ok, while OkCancel and
    // YesNoCancel give Cancel.
    return eButtons == EPromptButtons::Ok || eButtons == EPromptButtons::OkOpenFolder ? EPromptAnswer::Ok
                                                                                       : EPromptAnswer::Cancel;
}

void Fail(const QString& what)
{
    // qFail records the failure and returns, so each caller still has to return a value of its
    // own.
    QTest::qFail(what.toUtf8().constData(), __FILE__, __LINE__);
}

}  // namespace

// Message boxes are described with text, caption and buttons, e.g. message "Save?" (caption "Job",
// buttons YesNoCancel); every other kind with its kind word and caption only, e.g. open dialog
// "Open".
QString DescribePrompt(const St_PromptRecord& record)
{
    if (record.eKind == EPromptKind::Message)
        return QStringLiteral("message \"%1\" (caption \"%2\", buttons %3)")
            .arg(record.strText, record.strCaption, ButtonsName(record.eButtons));
    return QStringLiteral("%1 \"%2\"").arg(KindName(record.eKind), record.strCaption);
}

CScriptedPrompts& CScriptedPrompts::AnswerMessage(EPromptAnswer answer, const QString& textContains,
                                                  DuringPrompt during)
{
    // Each kind has its own queue, so message and dialog answers may be queued in any order
    // relative to each other; returning *this lets calls be chained.
    m_messageAnswers.push_back({answer, textContains, std::move(during)});
    return *this;
}

CScriptedPrompts& CScriptedPrompts::AnswerOpenFiles(const QStringList& files, DuringPrompt during)
{
    m_openAnswers.push_back({files, std::move(during)});
    return *this;
}

CScriptedPrompts& CScriptedPrompts::AnswerSaveFile(const QString& file, DuringPrompt during)
{
    m_saveAnswers.push_back({file, std::move(during)});
    return *this;
}

CScriptedPrompts& CScriptedPrompts::AnswerChooseFolder(const QString& folder, DuringPrompt during)
{
    m_folderAnswers.push_back({folder, std::move(during)});
    return *this;
}

// Call only after the record has been pushed onto m_asked, since it marks the last recorded prompt
// as unscripted.
void CScriptedPrompts::Unscripted(const St_PromptRecord& record)
{
    m_asked.back().bScripted = false;
    Fail(QStringLiteral("Unscripted %1").arg(DescribePrompt(record)));
}

EPromptAnswer CScriptedPrompts::Message(const QString& text, const QString& caption, EPromptButtons buttons,
                                        EPromptIcon icon, EPromptAnswer defaultAnswer)
{
    St_PromptRecord record;
    record.eKind = EPromptKind::Message;
    record.strText = text;
    record.strCaption = caption;
    record.eButtons = buttons;
    record.eIcon = icon;
    record.eDefault = defaultAnswer;
    // Recorded before any check, so Asked and CountOf include the prompt even when it fails.
    m_asked.push_back(record);
    if (m_messageAnswers.empty()) {
        Unscripted(record);
        return CloseAnswer(buttons);
    }
    // The front answer is removed before it is checked, so an answer that fails is used up and the
    // next message takes the one after it.
    St_MessageAnswer answer = std::move(m_messageAnswers.front());
    m_messageAnswers.pop_front();
    // An empty expected text matches any message; otherwise it is a substring test, e.g.
    // "overwrite" matches "Do you want to overwrite it?".
    if (!answer.strTextContains.isEmpty() && !text.contains(answer.strTextContains)) {
        Fail(QStringLiteral("Expected a message with \"%1\", got %2").arg(answer.strTextContains, DescribePrompt(record)));
        return CloseAnswer(buttons);
    }
    if (!Offers(buttons, answer.eAnswer)) {
        Fail(QStringLiteral("Scripted answer %1 is not a button of %2").arg(AnswerName(answer.eAnswer),
                                                                             DescribePrompt(record)));
        return CloseAnswer(buttons);
    }
    // Runs only after every check has passed, while the prompt counts as open; it cannot change
    // the answer returned.
    if (answer.during)
        answer.during(record);
    return answer.eAnswer;
}

QStringList CScriptedPrompts::OpenFiles(const QString& caption, const QString& filter, bool bSeveral)
{
    St_PromptRecord record;
    record.eKind = EPromptKind::OpenFiles;
    record.strCaption = caption;
    record.strFilter = filter;
    record.bSeveral = bSeveral;
    m_asked.push_back(record);
    if (m_openAnswers.empty()) {
        Unscripted(record);
        return {};
    }
    St_Answer<QStringList> answer = std::move(m_openAnswers.front());
    m_openAnswers.pop_front();
    // A single-file dialog given two or more files fails and returns the empty list, which reads
    // as cancelled; one file or none passes.
    if (!bSeveral && answer.value.size() > 1) {
        Fail(QStringLiteral("Scripted %1 files for an open dialog that takes one").arg(answer.value.size()));
        return {};
    }
    if (answer.during)
        answer.during(record);
    return answer.value;
}

QString CScriptedPrompts::SaveFile(const QString& caption, const QString& filter, const QString& suggested,
                                   bool bConfirmOverwrite)
{
    St_PromptRecord record;
    record.eKind = EPromptKind::SaveFile;
    record.strCaption = caption;
    record.strFilter = filter;
    record.strSuggested = suggested;
    record.bConfirmOverwrite = bConfirmOverwrite;
    m_asked.push_back(record);
    if (m_saveAnswers.empty()) {
        Unscripted(record);
        return {};
    }
    St_Answer<QString> answer = std::move(m_saveAnswers.front());
    m_saveAnswers.pop_front();
    // Save and folder answers get no checks: the queued text, empty or not, is returned unchanged,
    // and bConfirmOverwrite is only recorded.
    if (answer.during)
        answer.during(record);
    return answer.value;
}

QString CScriptedPrompts::ChooseFolder(const QString& caption)
{
    St_PromptRecord record;
    record.eKind = EPromptKind::ChooseFolder;
    record.strCaption = caption;
    m_asked.push_back(record);
    if (m_folderAnswers.empty()) {
        Unscripted(record);
        return {};
    }
    St_Answer<QString> answer = std::move(m_folderAnswers.front());
    m_folderAnswers.pop_front();
    if (answer.during)
        answer.during(record);
    return answer.value;
}

// No queue exists for this kind or for ShowFolder, so these prompts never fail; the path is kept
// both as text and as a path.
void CScriptedPrompts::OpenDocument(const std::filesystem::path& document)
{
    St_PromptRecord record;
    record.eKind = EPromptKind::OpenDocument;
    record.strText = QStringFromPath(document);
    record.folder = document;
    m_asked.push_back(record);
}

void CScriptedPrompts::ShowFolder(const std::filesystem::path& folder)
{
    St_PromptRecord record;
    record.eKind = EPromptKind::ShowFolder;
    record.strText = QStringFromPath(folder);
    record.folder = folder;
    m_asked.push_back(record);
}

// Filters the record in the order asked; MessageTexts does the same but keeps only each text.
std::vector<St_PromptRecord> CScriptedPrompts::Messages() const
{
    std::vector<St_PromptRecord> messages;
    for (const St_PromptRecord& record : m_asked)
        if (record.eKind == EPromptKind::Message)
            messages.push_back(record);
    return messages;
}

QStringList CScriptedPrompts::MessageTexts() const
{
    QStringList texts;
    for (const St_PromptRecord& record : m_asked)
        if (record.eKind == EPromptKind::Message)
            texts << record.strText;
    return texts;
}

// Counts recorded prompts of one kind, including those that were unscripted or failed their
// checks.
int CScriptedPrompts::CountOf(EPromptKind eKind) const
{
    int nCount = 0;
    for (const St_PromptRecord& record : m_asked)
        nCount += record.eKind == eKind ? 1 : 0;
    return nCount;
}

// Leftovers are listed queue by queue (messages, open, save, folder), each in queued order, e.g.
// message answer Yes, then open dialog answer [a.rbl, b.rbl].
QStringList CScriptedPrompts::UnusedAnswers() const
{
    QStringList unused;
    for (const St_MessageAnswer& answer : m_messageAnswers)
        unused << QStringLiteral("message answer %1").arg(AnswerName(answer.eAnswer));
    for (const auto& answer : m_openAnswers)
        unused << QStringLiteral("open dialog answer [%1]").arg(answer.value.join(QStringLiteral(", ")));
    for (const auto& answer : m_saveAnswers)
        unused << QStringLiteral("save dialog answer \"%1\"").arg(answer.value);
    for (const auto& answer : m_folderAnswers)
        unused << QStringLiteral("folder dialog answer \"%1\"").arg(answer.value);
    return unused;
}

// Checks only leftovers; an unscripted prompt already failed the test when it was asked.
bool CScriptedPrompts::VerifyAllAnswered() const
{
    const QStringList unused = UnusedAnswers();
    if (unused.isEmpty())
        return true;
    Fail(QStringLiteral("Scripted answers not asked for: %1").arg(unused.join(QStringLiteral("; "))));
    return false;
}

// Clears the queues and the record together, so the next round of scripting starts from nothing.
void CScriptedPrompts::Reset()
{
    m_messageAnswers.clear();
    m_openAnswers.clear();
    m_saveAnswers.clear();
    m_folderAnswers.clear();
    m_asked.clear();
}

}  // namespace ferrolens::test

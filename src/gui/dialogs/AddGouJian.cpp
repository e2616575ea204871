/*
 * Lets the user read one data file into a temporary data center, lists its members, and copies the
 * chosen ones into an open file's center. SelectFile replaces the picked path, the member copies
 * and the list rows only when a read succeeds, so the rows stay index-aligned with m_vecGJData.
 * AddMembers relies on that alignment to map selected rows to members. The dialog only appends;
 * the caller learns what was added from AddedMembers.
 */
#include "dialogs/AddGouJian.h"

#include "app/PathConversion.h"
#include "datafile/SerializeDataFile.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ferrolens {
namespace {

QString MemberListText(const St_GJData& member)
{
    return QString::fromStdString(MemberDisplayName(member));
}

}  // namespace

CAddGouJian::CAddGouJian(CWorkspace& workspace, CPrompts& prompts, int nTargetIndex, QWidget* parent)
    : QDialog(parent), m_workspace(workspace), m_prompts(prompts), m_nTargetIndex(nTargetIndex)
{
    setWindowTitle(tr("Add Member"));

    auto* pSelect = new QPushButton(tr("&File Select"), this);
    m_pPath = new QLabel(this);
    auto* pListLabel = new QLabel(tr("&Member List"), this);
    m_pList = new QListWidget(this);
    auto* pAdd = new QPushButton(tr("&Add"), this);
    auto* pQuit = new QPushButton(tr("&Quit"), this);
    pSelect->setObjectName(QStringLiteral("fileSelect"));
    m_pPath->setObjectName(QStringLiteral("path"));
    m_pList->setObjectName(QStringLiteral("memberList"));
    pAdd->setObjectName(QStringLiteral("add"));
    pQuit->setObjectName(QStringLiteral("quit"));

    // Long paths wrap rather than widen the dialog.
    m_pPath->setWordWrap(true);
    m_pPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pPath->setMinimumWidth(260);
    pListLabel->setBuddy(m_pList);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pSelect->setDefault(true);

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pSelect, 0, Qt::AlignTop);
    pTop->addWidget(m_pPath, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(pAdd);
    pButtons->addWidget(pQuit);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(pListLabel);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pButtons);
    resize(440, 320);

    connect(pSelect, &QPushButton::clicked, this, &CAddGouJian::SelectFile);
    connect(pAdd, &QPushButton::clicked, this, &CAddGouJian::AddMembers);
    connect(pQuit, &QPushButton::clicked, this, &QDialog::reject);
}

void CAddGouJian::SelectFile()
{
    const QStringList paths = m_prompts.OpenFiles(tr("Open"), DataFileFilter(), true);
    // Only the first path is read. A second one brings the notice and ends the pick, so a
    // multi-selection still takes its first file, if readable, and ignores the rest.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (i > 0) {
            m_prompts.Message(tr("Only one file can be opened simultaneously!"), NoticeCaption(),
                              EPromptButtons::Ok);
            return;
        }
        const QString& path = paths[i];
        if (IsUndecodablePath(path)) {
            m_prompts.Message(UndecodablePathMessage(path), NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Critical);
            continue;
        }
        // A throwaway center with the workspace's settings, so a failed read leaves the shared
        // center and the earlier pick untouched.
        CGJDataCenterRC center(m_workspace.Settings());
        const St_IoResult result = SerializeDataFile(PathFromQString(path), false, center);
        const QString reason = QString::fromStdString(result.Message());
        // A file that yields no members is refused; what was picked before stays.
        if (result.IsFailure() || result.eStatus == EIoStatus::NotADataFile) {
            m_prompts.Message(tr("The file could not be read.\n%1").arg(reason), NoticeCaption(),
                              EPromptButtons::Ok, EPromptIcon::Critical);
            continue;
        }
        if (result.IsWarning())
            m_prompts.Message(reason, NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Warning);
        m_strSourcePath = path;
        // The members move out of the local center, which is discarded at the end of the
        // iteration.
        m_vecGJData = std::move(center.vecGJData);
        m_pPath->setText(QDir::toNativeSeparators(path));
        // Lines of an earlier pick would name members that can no longer be added.
        m_pList->clear();
        for (const St_GJData& member : m_vecGJData)
            m_pList->addItem(MemberListText(member));
    }
}

void CAddGouJian::AddMembers()
{
    // Cleared first so AddedMembers reports only this call's members, and stays empty when the
    // target index is out of range.
    m_vecAdded.clear();
    auto& list = m_workspace.DataCenterList;
    if (m_nTargetIndex >= 0 && m_nTargetIndex < static_cast<int>(list.size())) {
        // The members selected in the list, or all of them when none is selected.
        for (int i = 0; i < m_pList->count() && i < static_cast<int>(m_vecGJData.size()); ++i)
            if (m_pList->item(i)->isSelected())
                m_vecAdded.push_back(m_vecGJData[static_cast<std::size_t>(i)]);
        if (m_vecAdded.empty())
            m_vecAdded = m_vecGJData;
        // Example: with three members read and rows 0 and 2 selected, two members are appended
        // after the target's own members in vecGJData. No check for members already present is
        // made.
        CGJDataCenterRC& target = *list[static_cast<std::size_t>(m_nTargetIndex)];
        target.vecGJData.insert(target.vecGJData.end(), m_vecAdded.begin(), m_vecAdded.end());
    }
    // The dialog is accepted even when the target index is invalid and nothing was added.
    accept();
}

}  // namespace ferrolens

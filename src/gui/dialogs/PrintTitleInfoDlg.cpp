/*
 * Runs the tab that picks and orders the title table's items. The left list offers every item and
 * the right list holds the chosen ones; every edit of the right list is written back into the
 * shared St_PrintSetInfo through StoreContent. Each list item shows a translated label and carries
 * its stored name in Qt::UserRole, so comparisons and storage use the name only. ShowInfo refills
 * the widgets from the working copy with m_bShowing set, so the font handlers do not echo the
 * shown values back.
 */
#include "dialogs/PrintTitleInfoDlg.h"

#include "dialogs/DialogRows.h"
#include "dialogs/FontFamilyBox.h"
#include "dialogs/NumberEdits.h"
#include "output/TitleInfoValue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ferrolens {
namespace {

// "Add all" leaves these out; they can still be added one by one.
const char* const kLeftOutOfAll[] = {"Sum Diameter", "Average Diameter", "Verification Certificate"};

// AutoDefault is off so that a focused list button does not become the dialog's default button and
// catch Enter.
QPushButton* MakeButton(const QString& text, const char* objectName, QWidget* parent)
{
    auto* pButton = new QPushButton(text, parent);
    pButton->setObjectName(QString::fromLatin1(objectName));
    pButton->setAutoDefault(false);
    return pButton;
}

// An item of the lists: shown under its label in the user's language, kept by its name.
QListWidgetItem* TitleItem(const QString& name)
{
    auto* pItem = new QListWidgetItem(QString::fromStdString(TitleItemLabel(name.toStdString())));
    pItem->setData(Qt::UserRole, name);
    return pItem;
}

QString ItemName(const QListWidgetItem* pItem)
{
    return pItem->data(Qt::UserRole).toString();
}

}  // namespace

// This order is the order of the options list; AllTitleItems keeps it, less the names in
// kLeftOutOfAll.
QStringList CPrintTitleInfoDlg::OptionItems()
{
    return {QStringLiteral("Casting Date"),        QStringLiteral("Unit Number"),
            QStringLiteral("Building Number"),     QStringLiteral("Bridge Name"),
            QStringLiteral("Detection Position"),  QStringLiteral("Floor"),
            QStringLiteral("Qualified Rate"),      QStringLiteral("Qualified Dots"),
            QStringLiteral("Total Dots"),          QStringLiteral("Total Diameter"),
            QStringLiteral("Sum Diameter"),        QStringLiteral("Average Diameter"),
            QStringLiteral("Minimum Diameter"),    QStringLiteral("Maximum Diameter"),
            QStringLiteral("Average Thickness"),   QStringLiteral("Minimum Thickness"),
            QStringLiteral("Maximum Thickness"),   QStringLiteral("Design Thickness"),
            QStringLiteral("Design Diameter"),     QStringLiteral("Reinforcement Space"),
            QStringLiteral("Detection Date"),      QStringLiteral("Member Type"),
            QStringLiteral("Member Name"),         QStringLiteral("Certificate Number"),
            QStringLiteral("Tester"),              QStringLiteral("Instrument Number"),
            QStringLiteral("Instrument Type"),     QStringLiteral("Report Number"),
            QStringLiteral("Commission Date"),     QStringLiteral("Contact"),
            QStringLiteral("Tel"),                 QStringLiteral("Testing Qualification"),
            QStringLiteral("Detection Company"),   QStringLiteral("Entrusting Company"),
            QStringLiteral("Supervision Company"), QStringLiteral("Management Company"),
            QStringLiteral("Development Company"), QStringLiteral("Construction Company"),
            QStringLiteral("Design Company"),      QStringLiteral("Project Address"),
            QStringLiteral("Verification Certificate"), QStringLiteral("Project Name")};
}

QStringList CPrintTitleInfoDlg::AllTitleItems()
{
    // removeAll drops every copy of a name; a left-out name that is not in the list changes
    // nothing.
    QStringList items = OptionItems();
    for (const char* left : kLeftOutOfAll)
        items.removeAll(QString::fromLatin1(left));
    return items;
}

CPrintTitleInfoDlg::CPrintTitleInfoDlg(St_PrintSetInfo& info, CPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_info(info), m_prompts(prompts)
{
    m_pOptions = new QListWidget(this);
    m_pOptions->setObjectName(QStringLiteral("titleOptions"));
    for (const QString& name : OptionItems())
        m_pOptions->addItem(TitleItem(name));
    m_pContent = new QListWidget(this);
    m_pContent->setObjectName(QStringLiteral("titleContent"));
    // Both lists are made wide enough for the label of "Verification Certificate" plus 40 pixels
    // of room.
    for (QListWidget* pList : {m_pOptions, m_pContent}) {
        pList->setSelectionMode(QAbstractItemView::SingleSelection);
        pList->setMinimumWidth(
            pList->fontMetrics().horizontalAdvance(QString::fromStdString(TitleItemLabel("Verification Certificate"))) +
            40);
    }

    QPushButton* pAdd = MakeButton(tr("Add"), "add", this);
    QPushButton* pAddAll = MakeButton(tr("Add all"), "addAll", this);
    QPushButton* pUp = MakeButton(tr("Up"), "up", this);
    QPushButton* pDown = MakeButton(tr("Down"), "down", this);
    QPushButton* pDelete = MakeButton(tr("Delete"), "delete", this);
    QPushButton* pClear = MakeButton(tr("Clear"), "clear", this);
    auto* pButtons = new QVBoxLayout;
    pButtons->addStretch();
    for (QPushButton* pButton : {pAdd, pAddAll, pUp, pDown, pDelete, pClear})
        pButtons->addWidget(pButton);
    pButtons->addStretch();

    m_pFont = new CFontFamilyBox(this);
    m_pFont->setObjectName(QStringLiteral("strTitleFont"));
    m_pFontSize = new CSpinEdit(10, 20, this);
    m_pFontSize->setObjectName(QStringLiteral("nTitleFontSize"));
    QHBoxLayout* pFontRow = MakeFontRow(this, m_pFont, m_pFontSize);

    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new QLabel(tr("Header Options "), this), 0, 0);
    pGrid->addWidget(new QLabel(tr("Header Content"), this), 0, 2);
    pGrid->addWidget(m_pOptions, 1, 0);
    pGrid->addLayout(pButtons, 1, 1);
    pGrid->addWidget(m_pContent, 1, 2);
    pGrid->setColumnStretch(0, 1);
    pGrid->setColumnStretch(2, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid, 1);
    pLayout->addLayout(pFontRow);

    // ShowInfo runs before the font signals are connected, so filling the widgets here cannot
    // write to m_info even without the guard.
    ShowInfo();

    connect(pAdd, &QPushButton::clicked, this, &CPrintTitleInfoDlg::Add);
    // A double-click adds an option just as the button does; Add still checks that the current
    // option is selected.
    connect(m_pOptions, &QListWidget::itemDoubleClicked, this, &CPrintTitleInfoDlg::Add);
    connect(pAddAll, &QPushButton::clicked, this, &CPrintTitleInfoDlg::AddAll);
    connect(pUp, &QPushButton::clicked, this, &CPrintTitleInfoDlg::MoveUp);
    connect(pDown, &QPushButton::clicked, this, &CPrintTitleInfoDlg::MoveDown);
    connect(pDelete, &QPushButton::clicked, this, &CPrintTitleInfoDlg::Delete);
    connect(pClear, &QPushButton::clicked, this, &CPrintTitleInfoDlg::Clear);
    // While ShowInfo sets the widgets, the guard keeps those changes out of m_info, so only the
    // user's changes reach it.
    connect(m_pFont, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!m_bShowing)
            m_info.strTitleFont = text.toStdString();
    });
    connect(m_pFontSize, &QSpinBox::valueChanged, this, [this](int nValue) {
        if (!m_bShowing)
            m_info.nTitleFontSize = nValue;
    });
}

void CPrintTitleInfoDlg::ShowInfo()
{
    m_bShowing = true;
    // The content list is rebuilt from the stored names. A stored name that is not among
    // OptionItems still shows, under whatever label TitleItemLabel gives it, and StoreContent
    // keeps it.
    m_pContent->clear();
    for (const std::string& item : m_info.strTitleInfo)
        m_pContent->addItem(TitleItem(QString::fromStdString(item)));
    m_pFont->SetText(QString::fromStdString(m_info.strTitleFont));
    m_pFontSize->setValue(m_info.nTitleFontSize);
    m_bShowing = false;
}

void CPrintTitleInfoDlg::Add()
{
    // Only an option that is both current and selected is added, because a list can have a current
    // item while nothing is selected.
    const QListWidgetItem* pOption = m_pOptions->currentItem();
    if (!pOption || !pOption->isSelected())
        return;
    const QString name = ItemName(pOption);
    // Duplicates are found by stored name, not by label. On a duplicate the prompt is shown, its
    // answer is not used, and the list stays unchanged.
    for (int i = 0; i < m_pContent->count(); ++i)
        if (ItemName(m_pContent->item(i)) == name) {
            m_prompts.Message(tr("The header of table already exists !"), NoticeCaption(), EPromptButtons::OkCancel,
                              EPromptIcon::Question, EPromptAnswer::Cancel);
            return;
        }
    // New items go in at row 0 and become current, so adding items one by one builds the table in
    // the reverse of the order they were picked.
    m_pContent->insertItem(0, TitleItem(name));
    m_pContent->setCurrentRow(0);
    StoreContent();
}

void CPrintTitleInfoDlg::AddAll()
{
    // AddAll replaces the content rather than appending to it, so earlier choices are dropped,
    // including any left-out items.
    m_pContent->clear();
    for (const QString& name : AllTitleItems())
        m_pContent->addItem(TitleItem(name));
    StoreContent();
}

void CPrintTitleInfoDlg::SwapContentRows(int nRow, int nOther)
{
    // Taking out the lower of two neighbouring rows and reinserting it at the upper one swaps
    // them. For example, with rows 3 and 2, item 3 moves to row 2 and the old row 2 moves to row
    // 3. nOther then becomes current, so the moved item stays current for the next Up or Down.
    // This works only for adjacent rows.
    QListWidgetItem* pItem = m_pContent->takeItem(std::max(nRow, nOther));
    m_pContent->insertItem(std::min(nRow, nOther), pItem);
    m_pContent->setCurrentRow(nOther);
    StoreContent();
}

void CPrintTitleInfoDlg::MoveUp()
{
    const int nRow = m_pContent->currentRow();
    // Row 0 cannot move up; currentRow is -1 on an empty list, which nRow > 0 also rules out.
    if (nRow > 0 && m_pContent->item(nRow)->isSelected())
        SwapContentRows(nRow, nRow - 1);
}

void CPrintTitleInfoDlg::MoveDown()
{
    const int nRow = m_pContent->currentRow();
    // The last row cannot move down; nRow >= 0 rules out an empty list before item() is called.
    if (nRow >= 0 && nRow + 1 < m_pContent->count() && m_pContent->item(nRow)->isSelected())
        SwapContentRows(nRow, nRow + 1);
}

void CPrintTitleInfoDlg::Delete()
{
    const int nRow = m_pContent->currentRow();
    if (nRow < 0 || !m_pContent->item(nRow)->isSelected())
        return;
    // takeItem hands the item over to the caller, so it is deleted here.
    delete m_pContent->takeItem(nRow);
    StoreContent();
}

void CPrintTitleInfoDlg::Clear()
{
    m_pContent->clear();
    StoreContent();
}

void CPrintTitleInfoDlg::StoreContent()
{
    // The table is printed top to bottom in the list's order.
    m_info.strTitleInfo.clear();
    // strTitleInfo is rewritten in full from the list's names, so every editing path must end here
    // for m_info to match what is shown.
    for (int i = 0; i < m_pContent->count(); ++i)
        m_info.strTitleInfo.push_back(ItemName(m_pContent->item(i)).toStdString());
}

}  // namespace ferrolens

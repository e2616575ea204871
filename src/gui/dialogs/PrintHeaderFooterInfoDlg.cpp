/*
 * Builds the header and footer tab out of three group boxes (page number, header, footer) and a
 * font row, all writing into the St_PrintSetInfo held by reference. ShowInfo pushes the struct's
 * values into the widgets while m_bShowing is set, and every change handler checks that flag, so
 * showing values never writes them back. The handlers are connected only after the first ShowInfo,
 * so the initial fill cannot reach them at all. Each group's "Print" box switches the rest of that
 * group on or off through UpdateEnabling, which runs after every user toggle and at the end of
 * each ShowInfo.
 */
#include "dialogs/PrintHeaderFooterInfoDlg.h"

#include "dialogs/DialogRows.h"
#include "dialogs/FontFamilyBox.h"
#include "dialogs/NumberEdits.h"
#include "dialogs/TextCombo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ferrolens {
namespace {

// Heights of header and footer in mm; the spin range of an edit given no range of its own.
constexpr int kHeightSpinMax = 100;

// The combo keeps the items as values and shows the labels; the object name repeats the
// St_PrintSetInfo field name the combo feeds.
CTextCombo* MakeCombo(const QStringList& items, const QStringList& labels, const char* objectName, QWidget* parent)
{
    auto* pCombo = new CTextCombo(items, parent, labels);
    pCombo->setObjectName(QString::fromLatin1(objectName));
    return pCombo;
}

QCheckBox* MakePrintCheck(const char* objectName, QWidget* parent)
{
    auto* pBox = new QCheckBox(CPrintHeaderFooterInfoDlg::tr("Print"), parent);
    pBox->setObjectName(QString::fromLatin1(objectName));
    return pBox;
}

// One group's rows: two label and field pairs side by side, the label columns as wide in
// every group so that the three groups line up.
QGridLayout* MakeGroupGrid(QGroupBox* pGroup, QCheckBox* pPrint)
{
    // Columns 0 and 2 hold labels and columns 1 and 3 hold fields; the "Print" box spans all four
    // columns of row 0.
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(pPrint, 0, 0, 1, 4);
    const QFontMetrics metrics = pGroup->fontMetrics();
    // Each label column is at least as wide as its measured text plus 8 px, so a label measuring
    // 60 px gives a 68 px column in every group.
    pGrid->setColumnMinimumWidth(0, metrics.horizontalAdvance(CPrintHeaderFooterInfoDlg::tr("Location：")) + 8);
    pGrid->setColumnMinimumWidth(2, metrics.horizontalAdvance(CPrintHeaderFooterInfoDlg::tr("Height:")) + 8);
    // Only the field columns grow, and they grow equally, so the labels keep their width when the
    // dialog is resized.
    pGrid->setColumnStretch(1, 1);
    pGrid->setColumnStretch(3, 1);
    return pGrid;
}

}  // namespace

// m_info is a reference to the caller's struct, which every handler writes into, so that struct
// must outlive this widget.
CPrintHeaderFooterInfoDlg::CPrintHeaderFooterInfoDlg(St_PrintSetInfo& info, QWidget* parent)
    : QWidget(parent), m_info(info)
{
    // The settings keep these words; the lists show them translated.
    const QStringList positions = {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")};
    // Listed in the same order as positions, entry for entry.
    const QStringList positionLabels = {tr("center"), tr("left"), tr("right")};

    auto* pPageNum = new QGroupBox(tr("Page Number "), this);
    m_pPrintPageNum = MakePrintCheck("bPrintPageNum", pPageNum);
    // Only "Page 1" gets a translated label; the other formats are shown exactly as they are
    // stored.
    m_pPageNumType = MakeCombo({QStringLiteral(".1."), QStringLiteral("-1-"), QStringLiteral("1"),
                                QStringLiteral("1/1"), QStringLiteral("Page 1")},
                               {QStringLiteral(".1."), QStringLiteral("-1-"), QStringLiteral("1"),
                                QStringLiteral("1/1"), tr("Page 1")},
                               "strPageNumType", pPageNum);
    // The start page is a free number edit rather than a spin box, so no range is set for it here.
    m_pStartPageNum = new CNumberEdit(pPageNum);
    m_pStartPageNum->setObjectName(QStringLiteral("nStartPageNum"));
    m_pPageNumPosition = MakeCombo({QStringLiteral("bottom-center"), QStringLiteral("bottom-left"),
                                    QStringLiteral("bottom-right")},
                                   {tr("bottom-center"), tr("bottom-left"), tr("bottom-right")},
                                   "strPageNumPosition", pPageNum);
    QGridLayout* pPageNumGrid = MakeGroupGrid(pPageNum, m_pPrintPageNum);
    pPageNumGrid->addWidget(new QLabel(tr("Format"), pPageNum), 1, 0);
    pPageNumGrid->addWidget(m_pPageNumType, 1, 1);
    pPageNumGrid->addWidget(new QLabel(tr("Begin:"), pPageNum), 1, 2);
    pPageNumGrid->addWidget(m_pStartPageNum, 1, 3);
    pPageNumGrid->addWidget(new QLabel(tr("Location:"), pPageNum), 2, 0);
    pPageNumGrid->addWidget(m_pPageNumPosition, 2, 1);

    auto* pHeaderGroup = new QGroupBox(tr("Header"), this);
    m_pPrintHeader = MakePrintCheck("bPrintHeader", pHeaderGroup);
    m_pHeaderPosition = MakeCombo(positions, positionLabels, "strHeaderPosition", pHeaderGroup);
    // Header height runs from 0 to kHeightSpinMax, 100.
    m_pHeaderHigh = new CSpinEdit(0, kHeightSpinMax, pHeaderGroup);
    m_pHeaderHigh->setObjectName(QStringLiteral("nHeaderHigh"));
    m_pHeader = new QLineEdit(pHeaderGroup);
    m_pHeader->setObjectName(QStringLiteral("strHeader"));
    QGridLayout* pHeaderGrid = MakeGroupGrid(pHeaderGroup, m_pPrintHeader);
    pHeaderGrid->addWidget(new QLabel(tr("Location："), pHeaderGroup), 1, 0);
    pHeaderGrid->addWidget(m_pHeaderPosition, 1, 1);
    pHeaderGrid->addWidget(new QLabel(tr("Height:"), pHeaderGroup), 1, 2);
    pHeaderGrid->addWidget(m_pHeaderHigh, 1, 3);
    pHeaderGrid->addWidget(new QLabel(tr("Content"), pHeaderGroup), 2, 0);
    // The content edit spans columns 1 to 3 so that longer header text has room.
    pHeaderGrid->addWidget(m_pHeader, 2, 1, 1, 3);

    auto* pFooterGroup = new QGroupBox(tr("Footer "), this);
    m_pPrintFooter = MakePrintCheck("bPrintFooter", pFooterGroup);
    m_pFooterPosition = MakeCombo(positions, positionLabels, "strFooterPosition", pFooterGroup);
    m_pFooterHigh = new CSpinEdit(0, kHeightSpinMax, pFooterGroup);
    m_pFooterHigh->setObjectName(QStringLiteral("nFooterHigh"));
    m_pFooter = new QLineEdit(pFooterGroup);
    m_pFooter->setObjectName(QStringLiteral("strFooter"));
    QGridLayout* pFooterGrid = MakeGroupGrid(pFooterGroup, m_pPrintFooter);
    pFooterGrid->addWidget(new QLabel(tr("Location:"), pFooterGroup), 1, 0);
    pFooterGrid->addWidget(m_pFooterPosition, 1, 1);
    pFooterGrid->addWidget(new QLabel(tr("Height:"), pFooterGroup), 1, 2);
    pFooterGrid->addWidget(m_pFooterHigh, 1, 3);
    pFooterGrid->addWidget(new QLabel(tr("Content"), pFooterGroup), 2, 0);
    pFooterGrid->addWidget(m_pFooter, 2, 1, 1, 3);

    m_pFont = new CFontFamilyBox(this);
    m_pFont->setObjectName(QStringLiteral("strHeaderFooterFont"));
    // The shared header and footer font size is limited to 10 through 20.
    m_pFontSize = new CSpinEdit(10, 20, this);
    m_pFontSize->setObjectName(QStringLiteral("nHeadetFooterFontSize"));
    QHBoxLayout* pFontRow = MakeFontRow(this, m_pFont, m_pFontSize);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pPageNum);
    pLayout->addWidget(pHeaderGroup);
    pLayout->addWidget(pFooterGroup);
    pLayout->addLayout(pFontRow);
    // The stretch keeps the groups packed at the top when the tab is taller than its content.
    pLayout->addStretch();

    // Runs before any handler is connected, which also sets the starting enabled state of every
    // group.
    ShowInfo();

    // Every change goes into the working copy at once; showing the copy does not count as a change.
    const auto storeFlag = [this](QCheckBox* pBox, bool St_PrintSetInfo::*pField) {
        // Besides storing the flag, a user toggle re-evaluates which fields are enabled.
        connect(pBox, &QCheckBox::toggled, this, [this, pField](bool bOn) {
            if (m_bShowing)
                return;
            m_info.*pField = bOn;
            UpdateEnabling();
        });
    };
    storeFlag(m_pPrintPageNum, &St_PrintSetInfo::bPrintPageNum);
    storeFlag(m_pPrintHeader, &St_PrintSetInfo::bPrintHeader);
    storeFlag(m_pPrintFooter, &St_PrintSetInfo::bPrintFooter);
    const auto storeText = [this](CTextCombo* pCombo, std::string St_PrintSetInfo::*pField) {
        // The value stored comes from pCombo->Text(), not from the signal's argument, which is the
        // entry as shown.
        connect(pCombo, &QComboBox::currentTextChanged, this, [this, pCombo, pField] {
            if (!m_bShowing)
                m_info.*pField = pCombo->Text().toStdString();
        });
    };
    storeText(m_pPageNumType, &St_PrintSetInfo::strPageNumType);
    storeText(m_pPageNumPosition, &St_PrintSetInfo::strPageNumPosition);
    storeText(m_pHeaderPosition, &St_PrintSetInfo::strHeaderPosition);
    storeText(m_pFooterPosition, &St_PrintSetInfo::strFooterPosition);
    storeText(m_pFont, &St_PrintSetInfo::strHeaderFooterFont);
    const auto storeEdit = [this](QLineEdit* pEdit, std::string St_PrintSetInfo::*pField) {
        // Stores the text on every keystroke, as typed, with no trimming.
        connect(pEdit, &QLineEdit::textChanged, this, [this, pField](const QString& text) {
            if (!m_bShowing)
                m_info.*pField = text.toStdString();
        });
    };
    storeEdit(m_pHeader, &St_PrintSetInfo::strHeader);
    storeEdit(m_pFooter, &St_PrintSetInfo::strFooter);
    const auto storeSpin = [this](CSpinEdit* pSpin, int St_PrintSetInfo::*pField) {
        // A spin box reports each step, so the struct always holds the last value shown.
        connect(pSpin, &QSpinBox::valueChanged, this, [this, pField](int nValue) {
            if (!m_bShowing)
                m_info.*pField = nValue;
        });
    };
    storeSpin(m_pHeaderHigh, &St_PrintSetInfo::nHeaderHigh);
    storeSpin(m_pFooterHigh, &St_PrintSetInfo::nFooterHigh);
    storeSpin(m_pFontSize, &St_PrintSetInfo::nHeadetFooterFontSize);
    // Each text change reads Value() again, so the struct follows the edit as it is typed.
    connect(m_pStartPageNum, &QLineEdit::textChanged, this, [this] {
        if (!m_bShowing)
            m_info.nStartPageNum = m_pStartPageNum->Value();
    });
}

// Can be called again after the struct has been changed from outside. While the flag is set, the
// handlers return early, so they neither write values back nor run UpdateEnabling once per box.
void CPrintHeaderFooterInfoDlg::ShowInfo()
{
    m_bShowing = true;
    m_pPrintPageNum->setChecked(m_info.bPrintPageNum);
    m_pPageNumType->SetText(QString::fromStdString(m_info.strPageNumType));
    m_pStartPageNum->SetValue(m_info.nStartPageNum);
    m_pPageNumPosition->SetText(QString::fromStdString(m_info.strPageNumPosition));
    m_pPrintHeader->setChecked(m_info.bPrintHeader);
    m_pHeaderPosition->SetText(QString::fromStdString(m_info.strHeaderPosition));
    m_pHeaderHigh->setValue(m_info.nHeaderHigh);
    m_pHeader->setText(QString::fromStdString(m_info.strHeader));
    m_pPrintFooter->setChecked(m_info.bPrintFooter);
    m_pFooterPosition->SetText(QString::fromStdString(m_info.strFooterPosition));
    m_pFooterHigh->setValue(m_info.nFooterHigh);
    m_pFooter->setText(QString::fromStdString(m_info.strFooter));
    m_pFont->SetText(QString::fromStdString(m_info.strHeaderFooterFont));
    m_pFontSize->setValue(m_info.nHeadetFooterFontSize);
    // Runs once here, after all boxes are set, because the toggle handlers skipped it while the
    // flag was set.
    UpdateEnabling();
    m_bShowing = false;
}

// Each "Print" box enables or disables the three fields of its own group. The box itself stays
// enabled so it can be turned back on, and the values of disabled fields stay untouched in the
// struct.
void CPrintHeaderFooterInfoDlg::UpdateEnabling()
{
    const bool bPageNum = m_pPrintPageNum->isChecked();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pPageNumType, m_pPageNumPosition, m_pStartPageNum})
        pWidget->setEnabled(bPageNum);
    const bool bHeader = m_pPrintHeader->isChecked();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pHeaderPosition, m_pHeaderHigh, m_pHeader})
        pWidget->setEnabled(bHeader);
    const bool bFooter = m_pPrintFooter->isChecked();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pFooterPosition, m_pFooterHigh, m_pFooter})
        pWidget->setEnabled(bFooter);
}

}  // namespace ferrolens

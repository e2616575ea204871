/*
 * Builds the routine tab: which members and contents to print, page margins, paper, and the body
 * font. Every widget writes into the St_PrintSetInfo held by reference; an m_bShowing guard keeps
 * ShowInfo's own signals from writing back, and handlers are connected only after the first
 * ShowInfo. The paper type and orientation are coupled: choosing A4 or B5, or flipping
 * orientation, writes the standard size into both the struct and the width and height edits, and
 * those edits are enabled only for the custom type. The "all members" choice enables the
 * member-kind, sheet and acceptance boxes.
 */
#include "dialogs/PrintNormalInfoDlg.h"

#include "dialogs/FontFamilyBox.h"
#include "dialogs/NumberEdits.h"
#include "dialogs/TextCombo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace ferrolens {
namespace {

// Stored value of the custom paper type; UpdatePaperEnabling compares the combo's Text() against
// it to decide whether width and height can be typed.
const QString kCustomPaper = QStringLiteral("custom");

QCheckBox* MakeCheck(const QString& text, const char* objectName, QWidget* parent)
{
    auto* pBox = new QCheckBox(text, parent);
    pBox->setObjectName(QString::fromLatin1(objectName));
    return pBox;
}

// Creates a spin box limited to nMin through nMax and names it after the struct field it feeds.
CSpinEdit* MakeSpin(int nMin, int nMax, const char* objectName, QWidget* parent)
{
    auto* pSpin = new CSpinEdit(nMin, nMax, parent);
    pSpin->setObjectName(QString::fromLatin1(objectName));
    return pSpin;
}

}  // namespace

// Looks the name up in portrait: "A4" gives 210 by 297 and "B5" gives 176 by 250. Any other name,
// including "custom", returns false and leaves nWidth and nHeight untouched.
bool CPrintNormalInfoDlg::StandardPaperSize(const std::string& strPageType, int& nWidth, int& nHeight)
{
    if (strPageType == "A4") {
        nWidth = 210;
        nHeight = 297;
        return true;
    }
    if (strPageType == "B5") {
        nWidth = 176;
        nHeight = 250;
        return true;
    }
    return false;
}

CPrintNormalInfoDlg::CPrintNormalInfoDlg(St_PrintSetInfo& info, QWidget* parent) : QWidget(parent), m_info(info)
{
    // Range: the member kinds narrow "all members".
    auto* pRange = new QGroupBox(tr("Range"), this);
    // Both buttons share pRange as parent and are auto-exclusive, so checking one unchecks the
    // other.
    m_pAllGJ = new QRadioButton(tr("all members"), pRange);
    m_pCurGJ = new QRadioButton(tr("current member"), pRange);
    m_pAllGJ->setObjectName(QStringLiteral("allMembers"));
    m_pCurGJ->setObjectName(QStringLiteral("currentMember"));
    m_pNormal = MakeCheck(tr("ordinary"), "bNormalTest", pRange);
    m_pProfile = MakeCheck(tr("profile"), "bProfileTest", pRange);
    m_pGrid = MakeCheck(tr("grid"), "bGridTest", pRange);
    m_pFine = MakeCheck(tr("wave"), "bFineTest", pRange);
    auto* pKinds = new QGridLayout;
    // The 20 px left margin indents the kinds under "all members", the option they narrow.
    pKinds->setContentsMargins(20, 0, 0, 0);
    pKinds->addWidget(m_pNormal, 0, 0);
    pKinds->addWidget(m_pProfile, 0, 1);
    pKinds->addWidget(m_pGrid, 1, 0);
    pKinds->addWidget(m_pFine, 1, 1);
    auto* pRangeLayout = new QVBoxLayout(pRange);
    pRangeLayout->addWidget(m_pAllGJ);
    pRangeLayout->addLayout(pKinds);
    pRangeLayout->addWidget(m_pCurGJ);
    pRangeLayout->addStretch();

    auto* pContent = new QGroupBox(tr("Content"), this);
    m_pData = MakeCheck(tr("data"), "bData", pContent);
    m_pTable = MakeCheck(tr("sheet"), "bTable", pContent);
    m_pAcceptance = MakeCheck(tr("acceptance page"), "bAcceptance", pContent);
    m_pImage = MakeCheck(tr("graph"), "bImage", pContent);
    m_pOverMarker = MakeCheck(tr("overlimit mark"), "bOverMarker", pContent);
    auto* pContentLayout = new QGridLayout(pContent);
    pContentLayout->addWidget(m_pData, 0, 0);
    pContentLayout->addWidget(m_pTable, 0, 1);
    pContentLayout->addWidget(m_pAcceptance, 0, 2);
    pContentLayout->addWidget(m_pImage, 1, 0);
    pContentLayout->addWidget(m_pOverMarker, 1, 1);
    pContentLayout->setRowStretch(2, 1);

    auto* pMargins = new QGroupBox(tr("Page Margins(mm)"), this);
    // Each margin runs from 0 to 50 mm; the binding line below runs from 0 to 30.
    m_pTop = MakeSpin(0, 50, "nTopMargin", pMargins);
    m_pBottom = MakeSpin(0, 50, "nBottomMargin", pMargins);
    m_pLeft = MakeSpin(0, 50, "nLeftMargin", pMargins);
    m_pRight = MakeSpin(0, 50, "nRightMargin", pMargins);
    m_pGutter = MakeSpin(0, 30, "nGutter", pMargins);
    // The settings keep these words; the lists show them translated.
    m_pGutterPos = new CTextCombo({QStringLiteral("left"), QStringLiteral("top")}, pMargins, {tr("left"), tr("top")});
    m_pGutterPos->setObjectName(QStringLiteral("strGutterPos"));
    auto* pMarginsLayout = new QGridLayout(pMargins);
    pMarginsLayout->addWidget(new QLabel(tr("Up"), pMargins), 0, 0);
    pMarginsLayout->addWidget(m_pTop, 0, 1);
    pMarginsLayout->addWidget(new QLabel(tr("Down"), pMargins), 0, 2);
    pMarginsLayout->addWidget(m_pBottom, 0, 3);
    pMarginsLayout->addWidget(new QLabel(tr("Left"), pMargins), 1, 0);
    pMarginsLayout->addWidget(m_pLeft, 1, 1);
    pMarginsLayout->addWidget(new QLabel(tr("Right"), pMargins), 1, 2);
    pMarginsLayout->addWidget(m_pRight, 1, 3);
    pMarginsLayout->addWidget(new QLabel(tr("Binding Line"), pMargins), 2, 0);
    pMarginsLayout->addWidget(m_pGutter, 2, 1);
    pMarginsLayout->addWidget(new QLabel(tr("Binding Line Position "), pMargins), 3, 0, 1, 2);
    pMarginsLayout->addWidget(m_pGutterPos, 3, 2, 1, 2);
    pMarginsLayout->setColumnStretch(1, 1);
    pMarginsLayout->setColumnStretch(3, 1);
    pMarginsLayout->setRowStretch(4, 1);

    auto* pPaper = new QGroupBox(tr("Paper"), this);
    // The custom entry is stored as kCustomPaper, so UpdatePaperEnabling's comparison matches it
    // regardless of language.
    m_pPageType = new CTextCombo({QStringLiteral("A4"), QStringLiteral("B5"), kCustomPaper}, pPaper,
                                 {QStringLiteral("A4"), QStringLiteral("B5"), tr("custom")});
    m_pPageType->setObjectName(QStringLiteral("strPageType"));
    // These are free number edits; only ApplyStandardPaper or the user changes them.
    m_pWidth = new CNumberEdit(pPaper);
    m_pHeight = new CNumberEdit(pPaper);
    m_pWidth->setObjectName(QStringLiteral("nPageWidth"));
    m_pHeight->setObjectName(QStringLiteral("nPageHigh"));
    // These buttons have a different parent from the range buttons, so the two pairs are exclusive
    // only within themselves.
    m_pVertical = new QRadioButton(tr("vertical "), pPaper);
    m_pHorizontal = new QRadioButton(tr("horizontal"), pPaper);
    m_pVertical->setObjectName(QStringLiteral("vertical"));
    m_pHorizontal->setObjectName(QStringLiteral("horizontal"));
    auto* pPaperLayout = new QGridLayout(pPaper);
    pPaperLayout->addWidget(new QLabel(tr("Type"), pPaper), 0, 0);
    pPaperLayout->addWidget(m_pPageType, 0, 1);
    pPaperLayout->addWidget(new QLabel(tr("Width"), pPaper), 1, 0);
    pPaperLayout->addWidget(m_pWidth, 1, 1);
    pPaperLayout->addWidget(new QLabel(tr("Height"), pPaper), 2, 0);
    pPaperLayout->addWidget(m_pHeight, 2, 1);
    auto* pOrientation = new QHBoxLayout;
    pOrientation->addWidget(m_pVertical);
    pOrientation->addWidget(m_pHorizontal);
    pOrientation->addStretch();
    pPaperLayout->addLayout(pOrientation, 3, 0, 1, 2);
    pPaperLayout->setColumnStretch(1, 1);
    pPaperLayout->setRowStretch(4, 1);

    m_pFont = new CFontFamilyBox(this);
    m_pFont->setObjectName(QStringLiteral("strTextFontType"));
    // Body font size runs from 0 to 20, and members per page from 1 to 4.
    m_pFontSize = MakeSpin(0, 20, "nTextFontSize", this);
    m_pPerPage = MakeSpin(1, 4, "nGJNumPerPage", this);
    auto* pText = new QGridLayout;
    pText->addWidget(new QLabel(tr("Font"), this), 0, 0);
    pText->addWidget(m_pFont, 0, 1);
    pText->addWidget(new QLabel(tr("Size"), this), 0, 2);
    pText->addWidget(m_pFontSize, 0, 3);
    pText->addWidget(new QLabel(tr("Number of members per page"), this), 1, 0, 1, 2);
    pText->addWidget(m_pPerPage, 1, 3);
    pText->setColumnStretch(1, 1);

    // Places the four groups in a 2 by 2 grid whose columns share the width equally.
    auto* pGroups = new QGridLayout;
    pGroups->addWidget(pRange, 0, 0);
    pGroups->addWidget(pContent, 0, 1);
    pGroups->addWidget(pMargins, 1, 0);
    pGroups->addWidget(pPaper, 1, 1);
    pGroups->setColumnStretch(0, 1);
    pGroups->setColumnStretch(1, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGroups);
    pLayout->addLayout(pText);
    pLayout->addStretch();

    // Fills the widgets before any handler exists, then sets the enabled states of the range and
    // paper fields.
    ShowInfo();

    // Every change goes into the working copy at once; showing the copy does not count as a change.
    const auto storeFlag = [this](QAbstractButton* pButton, bool St_PrintSetInfo::*pField) {
        // Plain flags need no enabling update, unlike the "all members" button below.
        connect(pButton, &QAbstractButton::toggled, this, [this, pField](bool bOn) {
            if (!m_bShowing)
                m_info.*pField = bOn;
        });
    };
    storeFlag(m_pNormal, &St_PrintSetInfo::bNormalTest);
    storeFlag(m_pProfile, &St_PrintSetInfo::bProfileTest);
    storeFlag(m_pGrid, &St_PrintSetInfo::bGridTest);
    storeFlag(m_pFine, &St_PrintSetInfo::bFineTest);
    storeFlag(m_pData, &St_PrintSetInfo::bData);
    storeFlag(m_pTable, &St_PrintSetInfo::bTable);
    storeFlag(m_pAcceptance, &St_PrintSetInfo::bAcceptance);
    storeFlag(m_pImage, &St_PrintSetInfo::bImage);
    storeFlag(m_pOverMarker, &St_PrintSetInfo::bOverMarker);
    const auto storeSpin = [this](CSpinEdit* pSpin, int St_PrintSetInfo::*pField) {
        connect(pSpin, &QSpinBox::valueChanged, this, [this, pField](int nValue) {
            if (!m_bShowing)
                m_info.*pField = nValue;
        });
    };
    storeSpin(m_pTop, &St_PrintSetInfo::nTopMargin);
    storeSpin(m_pBottom, &St_PrintSetInfo::nBottomMargin);
    storeSpin(m_pLeft, &St_PrintSetInfo::nLeftMargin);
    storeSpin(m_pRight, &St_PrintSetInfo::nRightMargin);
    storeSpin(m_pGutter, &St_PrintSetInfo::nGutter);
    storeSpin(m_pFontSize, &St_PrintSetInfo::nTextFontSize);
    storeSpin(m_pPerPage, &St_PrintSetInfo::nGJNumPerPage);
    const auto storeNumber = [this](CNumberEdit* pEdit, int St_PrintSetInfo::*pField) {
        // Each text change reads Value() again, so the struct follows the size as it is typed.
        connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit, pField] {
            if (!m_bShowing)
                m_info.*pField = pEdit->Value();
        });
    };
    storeNumber(m_pWidth, &St_PrintSetInfo::nPageWidth);
    storeNumber(m_pHeight, &St_PrintSetInfo::nPageHigh);
    const auto storeText = [this](CTextCombo* pCombo, std::string St_PrintSetInfo::*pField) {
        // The value stored comes from Text(), not from the signal's argument, which is the entry
        // as shown.
        connect(pCombo, &QComboBox::currentTextChanged, this, [this, pCombo, pField] {
            if (!m_bShowing)
                m_info.*pField = pCombo->Text().toStdString();
        });
    };
    storeText(m_pGutterPos, &St_PrintSetInfo::strGutterPos);
    storeText(m_pFont, &St_PrintSetInfo::strTextFontType);

    // Only "all members" is connected: choosing "current member" unchecks it, which emits
    // toggled(false), so this one handler covers both buttons.
    connect(m_pAllGJ, &QRadioButton::toggled, this, [this] {
        if (m_bShowing)
            return;
        m_info.bAllGJ = m_pAllGJ->isChecked();
        UpdateRangeEnabling();
    });
    connect(m_pPageType, &QComboBox::currentTextChanged, this, &CPrintNormalInfoDlg::OnPageType);
    // As with the range buttons, choosing "vertical" unchecks "horizontal", so this one connection
    // covers both orientations.
    connect(m_pHorizontal, &QRadioButton::toggled, this, &CPrintNormalInfoDlg::OnOrientation);
}

// The page type and orientation signals reach their handlers, which return while the flag is set.
// Stored width and height are therefore shown as stored, even for A4 or B5, and are not replaced
// by standard sizes.
void CPrintNormalInfoDlg::ShowInfo()
{
    m_bShowing = true;
    m_pAllGJ->setChecked(m_info.bAllGJ);
    m_pCurGJ->setChecked(!m_info.bAllGJ);
    m_pNormal->setChecked(m_info.bNormalTest);
    m_pProfile->setChecked(m_info.bProfileTest);
    m_pGrid->setChecked(m_info.bGridTest);
    m_pFine->setChecked(m_info.bFineTest);
    m_pData->setChecked(m_info.bData);
    m_pTable->setChecked(m_info.bTable);
    m_pAcceptance->setChecked(m_info.bAcceptance);
    m_pImage->setChecked(m_info.bImage);
    m_pOverMarker->setChecked(m_info.bOverMarker);
    m_pTop->setValue(m_info.nTopMargin);
    m_pBottom->setValue(m_info.nBottomMargin);
    m_pLeft->setValue(m_info.nLeftMargin);
    m_pRight->setValue(m_info.nRightMargin);
    m_pGutter->setValue(m_info.nGutter);
    m_pGutterPos->SetText(QString::fromStdString(m_info.strGutterPos));
    m_pPageType->SetText(QString::fromStdString(m_info.strPageType));
    m_pWidth->SetValue(m_info.nPageWidth);
    m_pHeight->SetValue(m_info.nPageHigh);
    m_pVertical->setChecked(!m_info.bHengXiang);
    m_pHorizontal->setChecked(m_info.bHengXiang);
    m_pFont->SetText(QString::fromStdString(m_info.strTextFontType));
    m_pFontSize->setValue(m_info.nTextFontSize);
    m_pPerPage->setValue(m_info.nGJNumPerPage);
    // Both updates run after every value is set, so they read the final state of the radios and
    // the combo.
    UpdateRangeEnabling();
    UpdatePaperEnabling();
    m_bShowing = false;
}

void CPrintNormalInfoDlg::UpdateRangeEnabling()
{
    // "current member" prints that member whatever its kind, no summary sheet and no acceptance
    // page (one member is no lot); the values of the greyed boxes are kept for the next time
    // "all members" is chosen.
    const bool bAll = m_pAllGJ->isChecked();
    // Data, graph and overlimit mark are not in this list, so they stay available in both modes.
    for (QCheckBox* pBox : {m_pNormal, m_pProfile, m_pGrid, m_pFine, m_pTable, m_pAcceptance})
        pBox->setEnabled(bAll);
}

void CPrintNormalInfoDlg::UpdatePaperEnabling()
{
    // With "A4" or "B5" the edits are disabled and show the size ApplyStandardPaper wrote; only
    // "custom" lets the user type one.
    const bool bCustom = m_pPageType->Text() == kCustomPaper;
    m_pWidth->setEnabled(bCustom);
    m_pHeight->setEnabled(bCustom);
}

// Reads the type and orientation from the struct, not from the widgets, so callers must store
// those first. For example, A4 with bHengXiang set gives 210 by 297, swapped to a width of 297 and
// a height of 210. For "custom" it returns at once and keeps the typed size.
void CPrintNormalInfoDlg::ApplyStandardPaper()
{
    int nWidth = 0;
    int nHeight = 0;
    if (!StandardPaperSize(m_info.strPageType, nWidth, nHeight))
        return;
    if (m_info.bHengXiang)
        std::swap(nWidth, nHeight);
    m_info.nPageWidth = nWidth;
    m_info.nPageHigh = nHeight;
    // The flag keeps the edits' textChanged handlers from writing Value() back over the numbers
    // just stored. The earlier value is restored rather than cleared, so a call made while already
    // showing leaves the flag set.
    const bool bShowing = std::exchange(m_bShowing, true);
    m_pWidth->SetValue(nWidth);
    m_pHeight->SetValue(nHeight);
    m_bShowing = bShowing;
}

// The type is stored before ApplyStandardPaper, which reads it from the struct. Enabling is
// updated afterwards so that switching to "custom" unlocks edits that already hold the last
// standard size.
void CPrintNormalInfoDlg::OnPageType()
{
    if (m_bShowing)
        return;
    m_info.strPageType = m_pPageType->Text().toStdString();
    ApplyStandardPaper();
    UpdatePaperEnabling();
}

// The orientation is stored before ApplyStandardPaper, which reads it from the struct. For a
// custom paper, width and height are not swapped.
void CPrintNormalInfoDlg::OnOrientation()
{
    if (m_bShowing)
        return;
    m_info.bHengXiang = m_pHorizontal->isChecked();
    ApplyStandardPaper();
}

}  // namespace ferrolens

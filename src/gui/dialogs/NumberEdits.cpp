#include "dialogs/NumberEdits.h"

#include "text/PlainInteger.h"

#include <QRegularExpressionValidator>

#include <algorithm>

namespace ferrolens {
namespace {

// Millimetres, point sizes and page numbers: five digits are plenty and keep the edits narrow.
constexpr int kTypedLimit = 99999;

}  // namespace

CNumberEdit::CNumberEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]{0,5}")), this));
    setAlignment(Qt::AlignRight);
}

int CNumberEdit::Value() const
{
    return PlainToInt(text().toStdString());
}

void CNumberEdit::SetValue(int nValue)
{
    setText(QString::number(nValue));
}

CSpinEdit::CSpinEdit(int nSpinMin, int nSpinMax, QWidget* parent)
    : QSpinBox(parent), m_nSpinMin(nSpinMin), m_nSpinMax(nSpinMax)
{
    // The box's own range only bounds what can be typed; the spin range is enforced in stepBy.
    setRange(-kTypedLimit, kTypedLimit);
    setAlignment(Qt::AlignRight);
}

void CSpinEdit::stepBy(int nSteps)
{
    const int nTarget = std::clamp(value() + nSteps, m_nSpinMin, m_nSpinMax);
    QSpinBox::stepBy(nTarget - value());
}

QAbstractSpinBox::StepEnabled CSpinEdit::stepEnabled() const
{
    StepEnabled flags = StepNone;
    if (value() < m_nSpinMax)
        flags |= StepUpEnabled;
    if (value() > m_nSpinMin)
        flags |= StepDownEnabled;
    return flags;
}

}  // namespace ferrolens

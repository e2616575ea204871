#pragma once

#include <QLineEdit>
#include <QSpinBox>

namespace ferrolens {

// An edit for a whole number: a sign and digits can be typed, nothing else. An empty text or
// a lone sign reads as 0.
class CNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CNumberEdit(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int nValue);
};

// An edit with spin buttons. The buttons (and the wheel and arrow keys) step only within the
// spin range; a typed number is taken as it is, inside the range or not.
class CSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    CSpinEdit(int nSpinMin, int nSpinMax, QWidget* parent = nullptr);

    int SpinMinimum() const { return m_nSpinMin; }
    int SpinMaximum() const { return m_nSpinMax; }

    void stepBy(int nSteps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_nSpinMin;
    int m_nSpinMax;
};

}  // namespace ferrolens

#pragma once

#include <QValidator>

#include <cstddef>

class QLineEdit;

namespace ferrolens {

// Keeps a text within a fixed-width field of the data file, counted in the GB18030 bytes it
// is stored in (a Chinese character takes two), so that what the edit shows is what is saved.
// A text already longer (never typed here) may still be shortened.
class CByteWidthValidator : public QValidator {
public:
    CByteWidthValidator(std::size_t nWidth, QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

    // The bytes a text takes in its field.
    static std::size_t StoredSize(const QString& text);

private:
    std::size_t m_nWidth;
    const QLineEdit* m_edit;
};

}  // namespace ferrolens

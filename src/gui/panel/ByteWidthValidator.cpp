/*
 * Validates a line edit's text by its byte size after conversion to GB18030, against the width
 * given at construction.
 */
#include "panel/ByteWidthValidator.h"

#include "text/TextCodec.h"

#include <QLineEdit>

namespace ferrolens {

CByteWidthValidator::CByteWidthValidator(std::size_t nWidth, QLineEdit* edit)
    : QValidator(edit), m_nWidth(nWidth), m_edit(edit)
{
}

std::size_t CByteWidthValidator::StoredSize(const QString& text)
{
    return Utf8ToGb18030(text.toStdString()).size();
}

QValidator::State CByteWidthValidator::validate(QString& input, int&) const
{
    const std::size_t nSize = StoredSize(input);
    if (nSize <= m_nWidth)
        return Acceptable;
    // Overlong input is Intermediate when it is shorter than the edit's current text, so an
    // overlong value can be cut down step by step, and Invalid otherwise.
    return nSize < StoredSize(m_edit->text()) ? Intermediate : Invalid;
}

}  // namespace ferrolens

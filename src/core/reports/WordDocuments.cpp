/*
 * Opens documents from templates and looks them up by a one-based index, raising COfficeError on a
 * failed open or an index out of range.
 */
#include "reports/WordDocuments.h"

#include "reports/OfficeError.h"

#include <string>

namespace ferrolens {

CWordDocument& CWordDocuments::Add(const std::filesystem::path& templatePath)
{
    auto document = std::make_unique<CWordDocument>();
    const St_IoResult result = document->OpenFile(templatePath);
    if (!result.IsOk())
        throw COfficeError("Documents.Add: " + result.Message());
    // Only a successfully opened document is kept; each sits behind a unique_ptr, so the returned
    // reference stays valid as the vector grows.
    m_vecDocuments.push_back(std::move(document));
    return *m_vecDocuments.back();
}

CWordDocument& CWordDocuments::Item(int nIndex) const
{
    if (nIndex < 1 || nIndex > Count())
        throw COfficeError("Documents.Item: no document " + std::to_string(nIndex));
    // Index 1 maps to element 0.
    return *m_vecDocuments[static_cast<std::size_t>(nIndex - 1)];
}

}  // namespace ferrolens

#pragma once

#include "reports/WordDocument.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace ferrolens {

// The open documents of the engine; the last one added is the active one.
class CWordDocuments {
public:
    // A new document from a template; a template that cannot be read raises COfficeError with
    // the reason, naming the file.
    CWordDocument& Add(const std::filesystem::path& templatePath);
    int Count() const { return static_cast<int>(m_vecDocuments.size()); }
    CWordDocument& Item(int nIndex) const;  // from 1

private:
    std::vector<std::unique_ptr<CWordDocument>> m_vecDocuments;
};

}  // namespace ferrolens

#pragma once

#include "common/IoResult.h"
#include "reports/OfficeError.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ferrolens {

// The open files of an engine (workbooks, documents), each made from a template. TFile has
// `St_IoResult OpenFile(const std::filesystem::path&)`.
template <typename TFile>
class COfficeFileList {
public:
    // strCollection names the collection in error texts ("Workbooks"), strItem one file ("workbook").
    COfficeFileList(std::string strCollection, std::string strItem)
        : m_strCollection(std::move(strCollection)), m_strItem(std::move(strItem))
    {
    }

    // A new file from a template; a template that cannot be read raises COfficeError with the
    // reason, naming the file.
    TFile& Add(const std::filesystem::path& templatePath)
    {
        auto file = std::make_unique<TFile>();
        const St_IoResult result = file->OpenFile(templatePath);
        if (!result.IsOk())
            throw COfficeError(m_strCollection + ".Add: " + result.Message());
        m_vecFiles.push_back(std::move(file));
        return *m_vecFiles.back();
    }
    int Count() const { return static_cast<int>(m_vecFiles.size()); }
    // From 1.
    TFile& Item(int nIndex) const
    {
        if (nIndex < 1 || nIndex > Count())
            throw COfficeError(m_strCollection + ".Item: no " + m_strItem + " " + std::to_string(nIndex));
        return *m_vecFiles[static_cast<std::size_t>(nIndex - 1)];
    }

private:
    std::string m_strCollection;
    std::string m_strItem;
    std::vector<std::unique_ptr<TFile>> m_vecFiles;
};

}  // namespace ferrolens

#pragma once

#include "common/IoResult.h"
#include "reports/ExcelSharedStrings.h"
#include "reports/ExcelStyles.h"
#include "reports/ExcelWorksheet.h"
#include "reports/OoxmlPackage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens {

// The sheets of a workbook in tab order.
class CExcelWorksheets {
public:
    int Count() const { return static_cast<int>(m_vecSheets.size()); }
    // By tab name, exactly as written; an unknown name raises COfficeError.
    CExcelWorksheet& Item(std::string_view strName) const;
    // By position from 1; out of range raises COfficeError.
    CExcelWorksheet& Item(int nIndex) const;

private:
    friend class CExcelWorkbook;
    std::vector<std::unique_ptr<CExcelWorksheet>> m_vecSheets;
};

// A workbook made from a template package: sheets, cell formats and texts are edited in
// memory and written into a copy of the package on SaveAs.
class CExcelWorkbook {
public:
    CExcelWorkbook() = default;
    CExcelWorkbook(const CExcelWorkbook&) = delete;
    CExcelWorkbook& operator=(const CExcelWorkbook&) = delete;

    // A missing or damaged template is a failure that names it.
    St_IoResult OpenFile(const std::filesystem::path& path);
    St_IoResult OpenBytes(std::string bytes, std::string strName);

    CExcelWorksheets& Worksheets() { return m_sheets; }
    St_IoResult SaveAs(const std::filesystem::path& path);
    St_IoResult SaveBytes(std::string& bytes);
    void Close();

    CExcelStyles& Styles() { return m_styles; }
    // Nothing when the workbook keeps no shared texts: cells then hold their texts inline.
    CExcelSharedStrings* SharedStrings() { return m_bSharedStrings ? &m_sharedStrings : nullptr; }

    // The block of the last Range::Copy, until the copy mode is cleared.
    void SetClipboard(St_SheetBlock block) { m_clipboard = std::move(block); }
    const std::optional<St_SheetBlock>& Clipboard() const { return m_clipboard; }
    void ClearClipboard() { m_clipboard.reset(); }

private:
    St_IoResult Load();
    void StoreParts();

    COoxmlPackage m_package;
    CExcelStyles m_styles;
    CExcelSharedStrings m_sharedStrings;
    bool m_bSharedStrings = false;
    CExcelWorksheets m_sheets;
    std::optional<St_SheetBlock> m_clipboard;
};

}  // namespace ferrolens

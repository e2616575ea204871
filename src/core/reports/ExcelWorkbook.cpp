/*
 * Opens a workbook package and loads it in stages, stopping at the first failure and returning it.
 * It finds the main workbook part through the package relations, then loads the cell formats, the
 * shared texts if there are any, and each sheet in tab order. Each sheet's part is found by
 * following its relationship id. Saving writes the sheets, the formats and any loaded shared texts
 * back into the package, then writes the package out. Sheets are looked up by tab name or by
 * position from 1, and a miss raises COfficeError.
 */
#include "reports/ExcelWorkbook.h"

#include "reports/OfficeError.h"
#include "reports/OoxmlRelations.h"

namespace ferrolens {

namespace {

// Relationship types are matched only by their ending, so the styles and shared-texts parts are
// found whatever namespace URI comes before it.
constexpr std::string_view kStylesTypeEnd = "/styles";
constexpr std::string_view kSharedStringsTypeEnd = "/sharedStrings";

// For example, EndsWith("r:id", ":id") is true. An end longer than the text gives false rather
// than reading before its start.
bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The relationship id of a sheet entry, whatever prefix the workbook gives its namespace.
std::string_view RelationId(pugi::xml_node entry)
{
    // The first attribute whose name ends in ":id" wins. An entry with none gives an empty view,
    // which Target turns into an empty part name, reported as a sheet with no part.
    for (pugi::xml_attribute attribute : entry.attributes()) {
        if (EndsWith(attribute.name(), ":id"))
            return attribute.value();
    }
    return {};
}

}  // namespace

CExcelWorksheet& CExcelWorksheets::Item(std::string_view strName) const
{
    // This is a linear search with an exact, case-sensitive comparison, so with duplicate tab
    // names the first in tab order is returned.
    for (const auto& sheet : m_vecSheets) {
        if (sheet->Name() == strName)
            return *sheet;
    }
    throw COfficeError("Worksheets.Item: the workbook has no sheet named \"" + std::string(strName) + "\"");
}

CExcelWorksheet& CExcelWorksheets::Item(int nIndex) const
{
    // Positions count from 1: with 3 sheets, 1 to 3 are valid, and 0 or 4 raise.
    if (nIndex < 1 || nIndex > Count())
        throw COfficeError("Worksheets.Item: no sheet " + std::to_string(nIndex) + " (the workbook has " +
                           std::to_string(Count()) + ")");
    return *m_vecSheets[static_cast<std::size_t>(nIndex - 1)];
}

St_IoResult CExcelWorkbook::OpenFile(const std::filesystem::path& path)
{
    // Load runs only once the package has opened; otherwise the package's own failure is returned
    // unchanged.
    St_IoResult result = m_package.OpenFile(path);
    return result.IsOk() ? Load() : result;
}

St_IoResult CExcelWorkbook::OpenBytes(std::string bytes, std::string strName)
{
    St_IoResult result = m_package.OpenBytes(std::move(bytes), std::move(strName));
    return result.IsOk() ? Load() : result;
}

St_IoResult CExcelWorkbook::Load()
{
    // Clearing what an earlier load left behind keeps reopening from mixing old sheets, an old
    // clipboard or the old shared-texts flag into the new workbook.
    m_sheets.m_vecSheets.clear();
    m_clipboard.reset();
    m_bSharedStrings = false;
    auto NotAWorkbook = [this](const std::string& strDetail) {
        return St_IoResult::Failure(EIoStatus::ReadFailed, m_package.Name(), "not a workbook: " + strDetail);
    };

    pugi::xml_document rootRelations;
    // The root relations are read only so that a package without them fails here; the main part's
    // name comes from MainPartName.
    St_IoResult result = m_package.ReadXml("_rels/.rels", rootRelations);
    if (!result.IsOk())
        return result;
    const std::string strBookPart = MainPartName(m_package);
    if (strBookPart.empty())
        return NotAWorkbook("the package names no main part");

    pugi::xml_document book;
    pugi::xml_document bookRelations;
    // The assignments inside the condition leave whichever read failed in result, so that failure
    // is what gets returned.
    if (!(result = m_package.ReadXml(strBookPart, book)).IsOk() ||
        !(result = m_package.ReadXml(RelationsPart(strBookPart), bookRelations)).IsOk())
        return result;
    if (!book.child("workbook"))
        return NotAWorkbook(strBookPart + " is not a workbook part");

    // Maps a relationship id to its resolved part name; an unknown or empty id gives an empty
    // string.
    auto Target = [&](std::string_view strId) -> std::string {
        for (pugi::xml_node relation : bookRelations.child("Relationships").children("Relationship")) {
            if (relation.attribute("Id").as_string() == strId)
                return ResolveTarget(strBookPart, relation.attribute("Target").as_string());
        }
        return {};
    };
    std::string strStylesPart;
    std::string strStringsPart;
    // When several relations have the same type ending, the last one listed wins.
    for (pugi::xml_node relation : bookRelations.child("Relationships").children("Relationship")) {
        const std::string_view strType = relation.attribute("Type").as_string();
        if (EndsWith(strType, kStylesTypeEnd))
            strStylesPart = ResolveTarget(strBookPart, relation.attribute("Target").as_string());
        else if (EndsWith(strType, kSharedStringsTypeEnd))
            strStringsPart = ResolveTarget(strBookPart, relation.attribute("Target").as_string());
    }
    // A styles part is required, but shared texts are optional; without them SharedStrings()
    // returns null and sheets write their texts inline.
    if (strStylesPart.empty())
        return NotAWorkbook("it has no cell formats (styles part)");
    if (!(result = m_styles.Load(m_package, strStylesPart)).IsOk())
        return result;
    if (!strStringsPart.empty()) {
        if (!(result = m_sharedStrings.Load(m_package, strStringsPart)).IsOk())
            return result;
        m_bSharedStrings = true;
    }

    for (pugi::xml_node entry : book.child("workbook").child("sheets").children("sheet")) {
        const std::string strName = entry.attribute("name").as_string();
        const std::string strPart = Target(RelationId(entry));
        if (strPart.empty())
            return NotAWorkbook("sheet \"" + strName + "\" has no part");
        // Holding each sheet through unique_ptr keeps it at a fixed address as the vector grows,
        // so references returned by Item stay valid.
        auto sheet = std::make_unique<CExcelWorksheet>(*this, strName, strPart);
        if (!(result = sheet->Load(m_package)).IsOk())
            return result;
        m_sheets.m_vecSheets.push_back(std::move(sheet));
    }
    if (m_sheets.m_vecSheets.empty())
        return NotAWorkbook("it has no sheets");
    return {};
}

void CExcelWorkbook::StoreParts()
{
    // A sheet that was never changed returns from Store at once, so its part stays exactly as
    // read.
    for (const auto& sheet : m_sheets.m_vecSheets)
        sheet->Store(m_package);
    m_styles.Store(m_package);
    if (m_bSharedStrings)
        m_sharedStrings.Store(m_package);
}

St_IoResult CExcelWorkbook::SaveAs(const std::filesystem::path& path)
{
    // Storing the parts first puts the in-memory edits into the package before it is written.
    StoreParts();
    return m_package.SaveFile(path);
}

St_IoResult CExcelWorkbook::SaveBytes(std::string& bytes)
{
    StoreParts();
    return m_package.SaveBytes(bytes);
}

void CExcelWorkbook::Close()
{
    m_sheets.m_vecSheets.clear();
    m_clipboard.reset();
    m_package = COoxmlPackage();
}

}  // namespace ferrolens

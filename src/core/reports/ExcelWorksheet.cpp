/*
 * A sheet keeps its part as an XML document, but on Load it reads the rows and merged areas into
 * m_data and m_merges. On Store, which runs only after a change, PartXml writes their XML in place
 * of those elements' content. Writing cell text keeps the cell's format, and that format decides
 * whether the text is stored as a number, a percent or text. CopyBlock gives a block relative to
 * its top-left cell, which the workbook keeps as its clipboard. Paste writes the block at the
 * destination, replacing the merged areas over the target.
 */
#include "reports/ExcelWorksheet.h"

#include "reports/CellText.h"
#include "reports/ExcelWorkbook.h"
#include "reports/OfficeError.h"
#include "reports/OoxmlPackage.h"

#include <algorithm>
#include <array>

namespace ferrolens {

namespace {

// Elements that follow the list of merged areas in a sheet part; a new list goes before the
// first of them.
constexpr std::array<const char*, 20> kAfterMergeCells{
    "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions",
    "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties",
    "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF",
    "picture", "oleObjects", "extLst"};

// Overwrites the attribute if it exists, otherwise appends it after the element's other
// attributes.
void SetAttribute(pugi::xml_node node, const char* szName, const std::string& strValue)
{
    pugi::xml_attribute attribute = node.attribute(szName);
    if (!attribute)
        attribute = node.append_attribute(szName);
    attribute.set_value(strValue.c_str());
}

// Moves both corners by the same amount, without any bounds check; for example, B2:C3 shifted by
// -1, -1 gives A1:B2.
St_CellArea Shifted(const St_CellArea& area, int nRows, int nCols)
{
    return {{area.stFirst.nRow + nRows, area.stFirst.nCol + nCols},
            {area.stLast.nRow + nRows, area.stLast.nCol + nCols}};
}

// Writes the element with the content the function writes: <name ...>content</name>, or
// <name .../> when there is none, as the XML library writes an element.
template <typename WriteContent>
void AppendElementXml(std::string& out, pugi::xml_node element, WriteContent writeContent)
{
    out += '<';
    out += element.name();
    out += AttributesXml(element);
    out += '>';
    // Content is detected by whether writeContent appended anything. If it did not, the '>' just
    // written becomes '/', giving <name .../>.
    const std::size_t nStart = out.size();
    writeContent(out);
    if (out.size() == nStart) {
        out.back() = '/';
        out += '>';
        return;
    }
    out += "</";
    out += element.name();
    out += '>';
}

}  // namespace

CExcelWorksheet::CExcelWorksheet(CExcelWorkbook& workbook, std::string strName, std::string strPart)
    : m_workbook(workbook), m_strName(std::move(strName)), m_strPart(std::move(strPart))
{
}

St_IoResult CExcelWorksheet::Load(const COoxmlPackage& package)
{
    St_IoResult result = package.ReadXml(m_strPart, m_doc);
    if (!result.IsOk())
        return result;
    if (!SheetData())
        return St_IoResult::Failure(EIoStatus::ReadFailed, package.Name(),
                                    "sheet \"" + m_strName + "\" (" + m_strPart + ") has no cell data");
    m_data.Load(SheetData());
    // A sheet without merged areas gives a null node here.
    m_merges.Load(m_doc.child("worksheet").child("mergeCells"));
    return {};
}

void CExcelWorksheet::Store(COoxmlPackage& package)
{
    if (!m_bChanged)
        return;
    // The dimension's ref is refreshed from the data's extent before writing, and an empty sheet
    // gets "A1".
    UpdateDimension();
    package.WritePart(m_strPart, PartXml());
}

void CExcelWorksheet::UpdateDimension()
{
    pugi::xml_node dimension = m_doc.child("worksheet").child("dimension");
    if (!dimension)
        return;
    const auto extent = m_data.Extent();
    SetAttribute(dimension, "ref", extent ? FormatAreaReference(*extent) : std::string("A1"));
}

// The part as the XML library would write the whole document, the rows and merged areas in
// their elements.
std::string CExcelWorksheet::PartXml() const
{
    const pugi::xml_node sheet = m_doc.child("worksheet");
    const pugi::xml_node data = SheetData();
    const pugi::xml_node merges = sheet.child("mergeCells");
    std::string text;
    // A <mergeCell ref="..."/> takes at most 40 characters.
    text.reserve(m_data.XmlSizeHint() + 48 * m_merges.Count() + 4096);
    // Top-level nodes other than the worksheet element are written unchanged.
    for (pugi::xml_node node : m_doc.children()) {
        if (node != sheet) {
            AppendNodeXml(text, node);
            continue;
        }
        AppendElementXml(text, sheet, [&](std::string& out) {
            for (pugi::xml_node child : sheet.children()) {
                // Only sheetData and mergeCells take their content from m_data and m_merges; every
                // other child is copied from the document.
                if (child == data)
                    AppendElementXml(out, child, [&](std::string& rows) { m_data.AppendXml(rows); });
                else if (child == merges)
                    AppendElementXml(out, child, [&](std::string& areas) { m_merges.AppendXml(areas); });
                else
                    AppendNodeXml(out, child);
            }
        });
    }
    return text;
}

CExcelRange CExcelWorksheet::Range(std::string_view strCell1, std::string_view strCell2)
{
    // Either argument may itself be an area, and the result is the smallest area that holds both.
    // For example, Range("C3", "A1:B5") takes rows 1 to 5 and columns A to C, giving A1:C5.
    const auto first = ParseAreaReference(strCell1);
    const auto second = strCell2.empty() ? first : ParseAreaReference(strCell2);
    if (!first || !second) {
        std::string strRef(strCell1);
        if (!strCell2.empty())
            strRef += "\", \"" + std::string(strCell2);
        throw COfficeError("Range(\"" + strRef + "\"): not a cell reference");
    }
    const St_CellArea area{
        {std::min(first->stFirst.nRow, second->stFirst.nRow), std::min(first->stFirst.nCol, second->stFirst.nCol)},
        {std::max(first->stLast.nRow, second->stLast.nRow), std::max(first->stLast.nCol, second->stLast.nCol)}};
    return CExcelRange(*this, area);
}

void CExcelWorksheet::Paste(const CExcelRange& destination)
{
    // The check compares addresses, so only this sheet object passes.
    if (&destination.Worksheet() != this)
        throw COfficeError("Paste: the destination lies on another sheet");
    const auto& clipboard = m_workbook.Clipboard();
    if (!clipboard)
        throw COfficeError("Paste: nothing has been copied");
    // Only the destination's top-left cell places the block, and the block's own size sets the
    // pasted area, yet the selection becomes the destination area as given.
    PasteBlock(*clipboard, destination.Area().stFirst);
    m_stSelection = destination.Area();
}

pugi::xml_node CExcelWorksheet::SheetData() const
{
    return m_doc.child("worksheet").child("sheetData");
}

int CExcelWorksheet::CellFormat(St_CellPos pos) const
{
    return m_data.CellFormat(pos);
}

void CExcelWorksheet::SetCellFormat(St_CellPos pos, int nFormat)
{
    m_bChanged = true;
    m_data.SetCellFormat(pos, nFormat);
}

void CExcelWorksheet::SetCellText(St_CellPos pos, std::string_view strText)
{
    m_bChanged = true;
    // ClearValue removes only the value and returns the cell's format, which stays on the cell and
    // steers the classification below.
    const int nFormat = m_data.ClearValue(pos);
    CExcelStyles& styles = m_workbook.Styles();
    St_CellTextValue value = ClassifyCellText(strText);
    // A text format stores any non-empty input as written, so "12" stays the text "12" rather than
    // becoming a number.
    if (styles.IsTextFormat(nFormat) && value.eKind != ECellTextKind::Empty) {
        value.eKind = ECellTextKind::Text;
        value.strText = std::string(strText);
    }
    switch (value.eKind) {
    case ECellTextKind::Empty:
        return;
    // A percent first moves the cell to a percent number format with the parsed decimals, then
    // falls through to store the number like any other.
    case ECellTextKind::Percent:
        SetCellFormat(pos, styles.WithNumberFormat(nFormat, PercentFormatCode(value.nPercentDecimals)));
        [[fallthrough]];
    case ECellTextKind::Number:
        m_data.SetValue(pos, ECellContent::Number, FormatCellNumber(value.fNumber));
        return;
    case ECellTextKind::Text:
        // With shared texts the cell stores the index returned by Add as decimal text; otherwise
        // it holds the text itself inline.
        if (CExcelSharedStrings* pStrings = m_workbook.SharedStrings())
            m_data.SetValue(pos, ECellContent::SharedText, std::to_string(pStrings->Add(value.strText)));
        else
            m_data.SetValue(pos, ECellContent::InlineText, value.strText);
        return;
    }
}

std::string CExcelWorksheet::CellText(St_CellPos pos) const
{
    return m_data.CellText(pos, m_workbook.SharedStrings());
}

std::optional<double> CExcelWorksheet::RowHeight(int nRow) const
{
    return m_data.RowHeight(nRow);
}

std::vector<St_CellArea> CExcelWorksheet::MergedAreas() const
{
    return m_merges.Areas();
}

pugi::xml_node CExcelWorksheet::MergeList(bool bCreate)
{
    pugi::xml_node sheet = m_doc.child("worksheet");
    pugi::xml_node list = sheet.child("mergeCells");
    if (list || !bCreate)
        return list;
    // Names are tried in the array's order, so the first match is the earliest element that must
    // follow the list; when none is present, the list goes last.
    for (const char* szNext : kAfterMergeCells) {
        if (pugi::xml_node next = sheet.child(szNext))
            return sheet.insert_child_before("mergeCells", next);
    }
    return sheet.append_child("mergeCells");
}

St_SheetBlock CExcelWorksheet::CopyBlock(const St_CellArea& area) const
{
    St_SheetBlock block;
    block.nRows = area.RowCount();
    block.nCols = area.ColCount();
    block.vecRows = m_data.CopyRows(area);
    // Only merged areas inside the copied area are kept, shifted so its first cell becomes row 1,
    // column 1. Copying from C5, C5:D6 moves by -4 rows and -2 columns and becomes A1:B2.
    for (const St_CellArea& merged : m_merges.Within(area))
        block.vecMerges.push_back(Shifted(merged, 1 - area.stFirst.nRow, 1 - area.stFirst.nCol));
    return block;
}

void CExcelWorksheet::PasteBlock(const St_SheetBlock& block, St_CellPos topLeft)
{
    // The target runs from topLeft to topLeft plus the block's size minus 1; for example, a 3-row,
    // 2-column block at B4 covers B4:C6.
    const St_CellArea target{topLeft, {topLeft.nRow + block.nRows - 1, topLeft.nCol + block.nCols - 1}};
    // The far corner is checked before anything changes, so a block that would not fit leaves the
    // sheet untouched.
    if (target.stLast.nRow > kMaxSheetRow || target.stLast.nCol > kMaxSheetCol)
        throw COfficeError("Paste: the block does not fit on the sheet below " + FormatCellReference(topLeft));
    m_bChanged = true;
    m_data.PasteRows(block.vecRows, target);

    // A list is created only when the block brings merged areas. If the sheet has no list and the
    // block brings none, there are no merges to touch.
    pugi::xml_node list = MergeList(!block.vecMerges.empty());
    if (!list)
        return;
    m_merges.RemoveOverlapping(target);
    for (const St_CellArea& relative : block.vecMerges)
        m_merges.Add(Shifted(relative, topLeft.nRow - 1, topLeft.nCol - 1));
    // An emptied list element is removed; otherwise its count attribute is set to match.
    if (m_merges.Count() == 0)
        m_doc.child("worksheet").remove_child(list);
    else
        SetAttribute(list, "count", std::to_string(m_merges.Count()));
}

}  // namespace ferrolens

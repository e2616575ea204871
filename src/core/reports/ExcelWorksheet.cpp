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

St_CellPos CellPosition(pugi::xml_node cell)
{
    const auto pos = ParseCellReference(cell.attribute("r").as_string());
    return pos ? *pos : St_CellPos{0, 0};
}

void SetAttribute(pugi::xml_node node, const char* szName, const std::string& strValue)
{
    pugi::xml_attribute attribute = node.attribute(szName);
    if (!attribute)
        attribute = node.append_attribute(szName);
    attribute.set_value(strValue.c_str());
}

void ClearValue(pugi::xml_node cell)
{
    cell.remove_attribute("t");
    while (pugi::xml_node child = cell.first_child())
        cell.remove_child(child);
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
    if (!m_doc.child("worksheet").child("sheetData"))
        return St_IoResult::Failure(EIoStatus::ReadFailed, package.Name(),
                                    "sheet \"" + m_strName + "\" (" + m_strPart + ") has no cell data");
    return {};
}

void CExcelWorksheet::Store(COoxmlPackage& package)
{
    if (!m_bChanged)
        return;
    // A row's span is only a hint to readers; after pastes it may be wrong, so it goes.
    for (pugi::xml_node row : SheetData().children("row"))
        row.remove_attribute("spans");
    UpdateDimension();
    package.WriteXml(m_strPart, m_doc);
}

void CExcelWorksheet::UpdateDimension()
{
    pugi::xml_node dimension = m_doc.child("worksheet").child("dimension");
    if (!dimension)
        return;
    St_CellArea extent{{kMaxSheetRow, kMaxSheetCol}, {1, 1}};
    bool bAny = false;
    for (pugi::xml_node row : SheetData().children("row")) {
        for (pugi::xml_node cell : row.children("c")) {
            const St_CellPos pos = CellPosition(cell);
            extent.stFirst = {std::min(extent.stFirst.nRow, pos.nRow), std::min(extent.stFirst.nCol, pos.nCol)};
            extent.stLast = {std::max(extent.stLast.nRow, pos.nRow), std::max(extent.stLast.nCol, pos.nCol)};
            bAny = true;
        }
    }
    SetAttribute(dimension, "ref", bAny ? FormatAreaReference(extent) : std::string("A1"));
}

CExcelRange CExcelWorksheet::Range(std::string_view strCell1, std::string_view strCell2)
{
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
    if (&destination.Worksheet() != this)
        throw COfficeError("Paste: the destination lies on another sheet");
    const auto& clipboard = m_workbook.Clipboard();
    if (!clipboard)
        throw COfficeError("Paste: nothing has been copied");
    PasteBlock(*clipboard, destination.Area().stFirst);
    m_stSelection = destination.Area();
}

pugi::xml_node CExcelWorksheet::SheetData() const
{
    return m_doc.child("worksheet").child("sheetData");
}

pugi::xml_node CExcelWorksheet::FindRow(int nRow) const
{
    for (pugi::xml_node row : SheetData().children("row")) {
        const int nIndex = row.attribute("r").as_int();
        if (nIndex == nRow)
            return row;
        if (nIndex > nRow)
            break;
    }
    return {};
}

pugi::xml_node CExcelWorksheet::MakeRow(int nRow)
{
    m_bChanged = true;
    pugi::xml_node data = SheetData();
    for (pugi::xml_node row : data.children("row")) {
        const int nIndex = row.attribute("r").as_int();
        if (nIndex == nRow)
            return row;
        if (nIndex > nRow) {
            pugi::xml_node created = data.insert_child_before("row", row);
            created.append_attribute("r").set_value(nRow);
            return created;
        }
    }
    pugi::xml_node created = data.append_child("row");
    created.append_attribute("r").set_value(nRow);
    return created;
}

pugi::xml_node CExcelWorksheet::FindCell(St_CellPos pos) const
{
    for (pugi::xml_node cell : FindRow(pos.nRow).children("c")) {
        if (CellPosition(cell).nCol == pos.nCol)
            return cell;
    }
    return {};
}

pugi::xml_node CExcelWorksheet::MakeCell(St_CellPos pos)
{
    pugi::xml_node row = MakeRow(pos.nRow);
    pugi::xml_node cell;
    for (pugi::xml_node existing : row.children("c")) {
        const int nCol = CellPosition(existing).nCol;
        if (nCol == pos.nCol)
            return existing;
        if (nCol > pos.nCol) {
            cell = row.insert_child_before("c", existing);
            break;
        }
    }
    if (!cell)
        cell = row.append_child("c");
    cell.append_attribute("r").set_value(FormatCellReference(pos).c_str());
    // A new cell takes the format of its row, as a cell typed into a formatted row does.
    if (row.attribute("customFormat").as_bool() && row.attribute("s"))
        cell.append_attribute("s").set_value(row.attribute("s").as_int());
    return cell;
}

int CExcelWorksheet::CellFormat(St_CellPos pos) const
{
    return FindCell(pos).attribute("s").as_int();
}

void CExcelWorksheet::SetCellFormat(St_CellPos pos, int nFormat)
{
    pugi::xml_node cell = MakeCell(pos);
    if (nFormat == 0)
        cell.remove_attribute("s");
    else
        SetAttribute(cell, "s", std::to_string(nFormat));
}

void CExcelWorksheet::SetCellText(St_CellPos pos, std::string_view strText)
{
    pugi::xml_node cell = MakeCell(pos);
    ClearValue(cell);
    CExcelStyles& styles = m_workbook.Styles();
    const int nFormat = cell.attribute("s").as_int();
    St_CellTextValue value = ClassifyCellText(strText);
    if (styles.IsTextFormat(nFormat) && value.eKind != ECellTextKind::Empty) {
        value.eKind = ECellTextKind::Text;
        value.strText = std::string(strText);
    }
    switch (value.eKind) {
    case ECellTextKind::Empty:
        return;
    case ECellTextKind::Percent:
        SetCellFormat(pos, styles.WithNumberFormat(nFormat, PercentFormatCode(value.nPercentDecimals)));
        [[fallthrough]];
    case ECellTextKind::Number:
        cell.append_child("v").text().set(FormatCellNumber(value.fNumber).c_str());
        return;
    case ECellTextKind::Text:
        if (CExcelSharedStrings* pStrings = m_workbook.SharedStrings()) {
            cell.append_attribute("t").set_value("s");
            cell.append_child("v").text().set(pStrings->Add(value.strText));
        } else {
            cell.append_attribute("t").set_value("inlineStr");
            SetXmlText(cell.append_child("is").append_child("t"), value.strText);
        }
        return;
    }
}

std::string CExcelWorksheet::CellText(St_CellPos pos) const
{
    pugi::xml_node cell = FindCell(pos);
    const std::string_view strType = cell.attribute("t").as_string();
    if (strType == "inlineStr") {
        std::string text = cell.child("is").child("t").text().get();
        for (pugi::xml_node run : cell.child("is").children("r"))
            text += run.child("t").text().get();
        return text;
    }
    const std::string strValue = cell.child("v").text().get();
    if (strType == "s") {
        CExcelSharedStrings* pStrings = m_workbook.SharedStrings();
        const auto text = pStrings ? pStrings->Text(cell.child("v").text().as_int(-1)) : std::nullopt;
        return text ? *text : std::string();
    }
    return strValue;
}

std::optional<double> CExcelWorksheet::RowHeight(int nRow) const
{
    pugi::xml_node row = FindRow(nRow);
    if (!row.attribute("ht"))
        return std::nullopt;
    return row.attribute("ht").as_double();
}

std::vector<St_CellArea> CExcelWorksheet::MergedAreas() const
{
    std::vector<St_CellArea> areas;
    for (pugi::xml_node merge : m_doc.child("worksheet").child("mergeCells").children("mergeCell")) {
        if (const auto area = ParseAreaReference(merge.attribute("ref").as_string()))
            areas.push_back(*area);
    }
    return areas;
}

pugi::xml_node CExcelWorksheet::MergeList(bool bCreate)
{
    pugi::xml_node sheet = m_doc.child("worksheet");
    pugi::xml_node list = sheet.child("mergeCells");
    if (list || !bCreate)
        return list;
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
    block.pDoc = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = block.pDoc->append_child("block");
    for (pugi::xml_node row : SheetData().children("row")) {
        const int nRow = row.attribute("r").as_int();
        if (nRow < area.stFirst.nRow || nRow > area.stLast.nRow)
            continue;
        pugi::xml_node copiedRow = root.append_child("row");
        for (pugi::xml_attribute attribute : row.attributes()) {
            const std::string_view strName = attribute.name();
            if (strName != "r" && strName != "spans")
                copiedRow.append_copy(attribute);
        }
        copiedRow.append_attribute("o").set_value(nRow - area.stFirst.nRow);
        for (pugi::xml_node cell : row.children("c")) {
            const St_CellPos pos = CellPosition(cell);
            if (!area.Contains(pos))
                continue;
            pugi::xml_node copiedCell = copiedRow.append_copy(cell);
            copiedCell.remove_attribute("r");
            copiedCell.append_attribute("o").set_value(pos.nCol - area.stFirst.nCol);
            // Formulas are not re-addressed; the copy keeps the last computed value.
            copiedCell.remove_child("f");
        }
    }
    for (const St_CellArea& merged : MergedAreas()) {
        if (area.Contains(merged.stFirst) && area.Contains(merged.stLast)) {
            const St_CellArea relative{
                {merged.stFirst.nRow - area.stFirst.nRow + 1, merged.stFirst.nCol - area.stFirst.nCol + 1},
                {merged.stLast.nRow - area.stFirst.nRow + 1, merged.stLast.nCol - area.stFirst.nCol + 1}};
            root.append_child("merge").append_attribute("ref").set_value(FormatAreaReference(relative).c_str());
        }
    }
    return block;
}

void CExcelWorksheet::PasteBlock(const St_SheetBlock& block, St_CellPos topLeft)
{
    const St_CellArea target{topLeft, {topLeft.nRow + block.nRows - 1, topLeft.nCol + block.nCols - 1}};
    if (target.stLast.nRow > kMaxSheetRow || target.stLast.nCol > kMaxSheetCol)
        throw COfficeError("Paste: the block does not fit on the sheet below " + FormatCellReference(topLeft));
    m_bChanged = true;

    // The block replaces whatever was there, blanks included.
    for (pugi::xml_node row : SheetData().children("row")) {
        const int nRow = row.attribute("r").as_int();
        if (nRow < target.stFirst.nRow || nRow > target.stLast.nRow)
            continue;
        for (pugi::xml_node cell = row.child("c"); cell;) {
            pugi::xml_node next = cell.next_sibling("c");
            if (target.Contains(CellPosition(cell)))
                row.remove_child(cell);
            cell = next;
        }
    }
    pugi::xml_node root = block.pDoc->child("block");
    for (pugi::xml_node copiedRow : root.children("row")) {
        const int nRow = topLeft.nRow + copiedRow.attribute("o").as_int();
        pugi::xml_node row = MakeRow(nRow);
        for (pugi::xml_attribute attribute : copiedRow.attributes()) {
            const std::string_view strName = attribute.name();
            if (strName != "o")
                SetAttribute(row, attribute.name(), attribute.value());
        }
        for (pugi::xml_node copiedCell : copiedRow.children("c")) {
            const St_CellPos pos{nRow, topLeft.nCol + copiedCell.attribute("o").as_int()};
            pugi::xml_node cell = MakeCell(pos);
            for (pugi::xml_attribute attribute : copiedCell.attributes()) {
                if (std::string_view(attribute.name()) != "o")
                    SetAttribute(cell, attribute.name(), attribute.value());
            }
            for (pugi::xml_node child : copiedCell.children())
                cell.append_copy(child);
        }
    }

    pugi::xml_node list = MergeList(root.child("merge"));
    for (pugi::xml_node merge = list.child("mergeCell"); merge;) {
        pugi::xml_node next = merge.next_sibling("mergeCell");
        const auto area = ParseAreaReference(merge.attribute("ref").as_string());
        if (area && area->Overlaps(target))
            list.remove_child(merge);
        merge = next;
    }
    for (pugi::xml_node merge : root.children("merge")) {
        const auto relative = ParseAreaReference(merge.attribute("ref").as_string());
        const St_CellArea placed{{relative->stFirst.nRow + topLeft.nRow - 1, relative->stFirst.nCol + topLeft.nCol - 1},
                                 {relative->stLast.nRow + topLeft.nRow - 1, relative->stLast.nCol + topLeft.nCol - 1}};
        list.append_child("mergeCell").append_attribute("ref").set_value(FormatAreaReference(placed).c_str());
    }
    if (list) {
        const auto merges = list.children("mergeCell");
        const auto nCount = std::distance(merges.begin(), merges.end());
        if (nCount == 0)
            m_doc.child("worksheet").remove_child(list);
        else
            SetAttribute(list, "count", std::to_string(nCount));
    }
}

}  // namespace ferrolens

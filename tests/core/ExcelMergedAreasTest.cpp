/*
 * Tests how CExcelMergedAreas keeps its list of merged areas. Areas keep the order they were added
 * in, and RemoveOverlapping drops every area that shares any cell with a block. Within returns
 * only the areas that lie wholly inside a block. Load takes the mergeCell children out of a
 * mergeCells node, and AppendXml writes the list back as mergeCell elements.
 */
#include "reports/ExcelMergedAreas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ferrolens {
namespace {

St_CellArea Area(const char* szRef)
{
    // Every reference written in these tests has to parse, because the result is unwrapped without
    // a check.
    return ParseAreaReference(szRef).value();
}

using RefList = std::vector<std::string>;

RefList Refs(const std::vector<St_CellArea>& areas)
{
    RefList refs;
    for (const St_CellArea& area : areas)
        refs.push_back(FormatAreaReference(area));
    return refs;
}

TEST(ExcelMergedAreas, PasteRemovesEveryAreaReachingIntoItEvenFromFarAbove)
{
    CExcelMergedAreas merges;
    for (const char* szRef : {"A1:A10", "D3:D4", "H2:H5", "E5:F5", "B7:C7", "G6:G12", "J5:K5", "A2:B4"})
        merges.Add(Area(szRef));

    // Rows 5 and 6, columns A to H.
    merges.RemoveOverlapping(Area("A5:H6"));
    // Rows 5–6, columns A–H: A1:A10, H2:H5, E5:F5 and G6:G12 each touch that block and go. D3:D4
    // and A2:B4 stop at row 4, B7:C7 starts at row 7, and J5:K5 lies right of column H.
    EXPECT_EQ(Refs(merges.Areas()), (RefList{"D3:D4", "B7:C7", "J5:K5", "A2:B4"}));
    EXPECT_EQ(merges.Count(), 4u);

    // New areas follow the old ones; removing again finds them among the remaining ones.
    merges.Add(Area("A5:B5"));
    merges.Add(Area("C6:D6"));
    merges.Add(Area("A3"));
    merges.RemoveOverlapping(Area("B4:B5"));
    // B4:B5 meets A2:B4 at B4 and A5:B5 at B5; A3 and C6:D6 miss it.
    EXPECT_EQ(Refs(merges.Areas()), (RefList{"D3:D4", "B7:C7", "J5:K5", "C6:D6", "A3"}));

    std::string xml;
    merges.AppendXml(xml);
    // A one-cell area is written as a single cell reference, not as A3:A3.
    EXPECT_EQ(xml, R"(<mergeCell ref="D3:D4"/><mergeCell ref="B7:C7"/><mergeCell ref="J5:K5"/>)"
                   R"(<mergeCell ref="C6:D6"/><mergeCell ref="A3"/>)");
}

TEST(ExcelMergedAreas, AreasWithinABlockComeInListOrder)
{
    CExcelMergedAreas merges;
    for (const char* szRef : {"C20:D20", "A19:B20", "A20:B20", "A21", "E20:E22", "M20:N20"})
        merges.Add(Area(szRef));
    // Only the areas wholly inside, in the order listed, also when several start on one row.
    EXPECT_EQ(Refs(merges.Within(Area("A20:M21"))), (RefList{"C20:D20", "A20:B20", "A21"}));
    EXPECT_EQ(Refs(merges.Within(Area("A1:A1"))), RefList{});
}

TEST(ExcelMergedAreas, LoadTakesTheAreasOutOfTheList)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<mergeCells count="3"><mergeCell ref="B2:C3"/><mergeCell ref="not an area"/>)"
                                R"(<mergeCell ref="$A$1:$A$4"/></mergeCells>)"));
    CExcelMergedAreas merges;
    merges.Load(doc.child("mergeCells"));
    // The unparsable reference is skipped, and the absolute markers are dropped.
    EXPECT_EQ(Refs(merges.Areas()), (RefList{"B2:C3", "A1:A4"}));
    EXPECT_FALSE(doc.child("mergeCells").first_child());
    // Load empties the node but leaves its count attribute as it was.
    EXPECT_STREQ(doc.child("mergeCells").attribute("count").value(), "3");
}

}  // namespace
}  // namespace ferrolens

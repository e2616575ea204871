/*
 * Test fixtures for report tests. ReportMember turns a plan into a member record: both directions
 * get the same design values, and each non-empty thickness list becomes one measured line.
 * ReportCenter places the members in a test center with default options and placeholder project
 * texts. The members are moved in before the center is evaluated and given its code texts.
 */
#include "support/ReportCenters.h"

#include "evaluation/Evaluation.h"
#include "model/CodeTexts.h"
#include "support/MemberBuilders.h"
#include "support/RblBuilder.h"

namespace ferrolens::test {

namespace {

// Pairs each thickness with a position that grows by 150 before each use, so {20, 22} gives dots
// at 150 and 300; an empty list gives a line with no dots.
St_LineData ThicknessLine(std::string name, const std::vector<int>& vecThickness)
{
    std::vector<St_PointData> dots;
    int nPosition = 0;
    for (int nThickness : vecThickness)
        dots.push_back(Dot(nThickness, nPosition += 150));
    return Line(std::move(name), std::move(dots));
}

}  // namespace

St_GJData ReportMember(const St_ReportMemberPlan& plan)
{
    St_GJData member;
    member.strGJName = plan.strName;
    member.strGJNum = plan.strNum;
    member.strBuildingNum = plan.strBuilding;
    member.strUnitNum = plan.strUnit;
    member.nFloor = static_cast<std::int16_t>(plan.nFloor);
    member.nGJType = static_cast<std::int16_t>(plan.nGJType);
    member.nStrength = 30;
    member.strTestDate = plan.strTestDate;
    // Both directions share the design thickness, diameter 12 and spacing 150; that spacing
    // matches the positions ThicknessLine gives.
    for (St_GJResult* pResult : {&member.stResultX, &member.stResultY}) {
        pResult->nDesignThickness = static_cast<std::int16_t>(plan.nDesign);
        pResult->nDesignDiameter = 12;
        pResult->nDesignSpace = 150;
    }
    // As the instrument records them: the dots of each direction.
    member.stResultX.nRecordDots = static_cast<std::int16_t>(plan.vecX.size());
    member.stResultY.nRecordDots = static_cast<std::int16_t>(plan.vecY.size());
    if (!plan.vecX.empty())
        member.vecLines.push_back(ThicknessLine("X01", plan.vecX));
    if (!plan.vecY.empty())
        member.vecLines.push_back(ThicknessLine("Y01", plan.vecY));
    return member;
}

CGJDataCenterRC ReportCenter(std::vector<St_GJData> vecMembers)
{
    CGJDataCenterRC center = MakeTestCenter();
    DefaultOptionSettings(center);
    St_ProjectInfo& info = center.stProjectInfo;
    info.strProjectName = "ProjectName";
    info.strProjectAddress = "ProjectAddress";
    info.strDesignUnit = "DesignUnit";
    info.strShiGongUnit = "ShiGongUnit";
    info.strBuildUnit = "BuildUnit";
    info.strJianLiUnit = "JianLiUnit";
    info.strJianDuUnit = "JianDuUnit";
    info.strWeiTuoUnit = "WeiTuoUnit";
    info.strWeiTuoDate = "20140301";
    info.strStructType = "StructType";
    info.strReportId = "ReportId";
    info.strJianCeUnit = "JianCeUnit";
    info.strLinkPhone = "LinkPhone";
    info.strInstrumentType = "InstrumentType";
    info.strInstrumentId = "InstrumentId";
    info.strMountGuardCardID = "CardId";
    info.strTester = "Tester";
    center.vecGJData = std::move(vecMembers);
    EvaluateDataCenter(center);
    SetCodeTexts(center);
    return center;
}

}  // namespace ferrolens::test

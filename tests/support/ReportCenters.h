#pragma once

#include "model/GJDataCenterRC.h"

#include <string>
#include <vector>

namespace ferrolens::test {

// A member for report tests: thicknesses of its X and Y lines (one line each, none when
// empty), both designed at nDesign mm.
struct St_ReportMemberPlan {
    std::string strName;
    std::string strNum = "1";
    int nGJType = 0;  // cast-in-place slab
    std::vector<int> vecX;
    std::vector<int> vecY;
    int nDesign = 25;
    std::string strTestDate = "14-03-05 09:07:30";
    std::string strBuilding = "3";
    std::string strUnit = "2";
    int nFloor = 5;
};

St_GJData ReportMember(const St_ReportMemberPlan& plan);

// A data center holding the members, evaluated and with their code texts set as the program
// shows them; default options; every project text set to a text that names its field
// ("ProjectName", "ReportId", ...), commission date 20140301.
CGJDataCenterRC ReportCenter(std::vector<St_GJData> vecMembers);

}  // namespace ferrolens::test

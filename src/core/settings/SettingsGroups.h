#pragma once

#include <string>
#include <vector>

namespace ferrolens {

// The three groups of "RCCONFIG.ini". Texts here are UTF-8 (the settings file is ours),
// unlike the GB18030 texts of the data file.

// Section "ProjectInfo".
struct St_ProjectInfo {
    std::string strProjectName;
    std::string strProjectAddress;
    std::string strDesignUnit;
    std::string strShiGongUnit;
    std::string strBuildUnit;
    std::string strJianLiUnit;
    std::string strJianDuUnit;
    std::string strWeiTuoUnit;
    std::string strWeiTuoDate;
    std::string strStructType;
    std::string strReportId;
    std::string strJianCeUnit;
    std::string strUnitAddress;
    std::string strUnitQualific;
    std::string strLinkman;
    std::string strLinkPhone;
    std::string strInstrumentType;
    std::string strInstrumentId;
    std::string strJianDingCardID;
    std::string strTester;
    std::string strMountGuardCardID;

    friend bool operator==(const St_ProjectInfo&, const St_ProjectInfo&) = default;
};

// Section "Options": decimal numbers held as text. "Up" keys are the lowest allowed
// deviation, "Down" keys the highest.
struct St_OptionInfo {
    std::string strSiteBUpDev;
    std::string strSiteQUpDev;
    std::string strSiteLUpDev;
    std::string strSiteZUpDev;
    std::string strPreBUpDev;
    std::string strPreQBUpDev;
    std::string strPreLUpDev;
    std::string strPreZUpDev;
    std::string strPreHJUpDev;
    std::string strOtherUp;
    std::string strSiteBDownDev;
    std::string strSiteQDownDev;
    std::string strSiteLDownDev;
    std::string strSiteZDownDev;
    std::string strPreBDownDev;
    std::string strPreQBDownDev;
    std::string strPreLDownDev;
    std::string strPreZDownDev;
    std::string strPreHJDownDev;
    std::string strOtherDown;
    std::string strYMaxThickness;
    std::string strYMinThickness;

    friend bool operator==(const St_OptionInfo&, const St_OptionInfo&) = default;
};

// Section "PrintSet".
struct St_PrintSetInfo {
    bool bAllGJ = false;
    bool bNormalTest = false;
    bool bGridTest = false;
    bool bProfileTest = false;
    bool bFineTest = false;
    bool bData = false;
    bool bTable = false;
    bool bImage = false;
    bool bOverMarker = false;
    bool bAcceptance = false;  // a lot acceptance page after the summary table
    int nTopMargin = 0;
    int nBottomMargin = 0;
    int nLeftMargin = 0;
    int nRightMargin = 0;
    int nGutter = 0;
    std::string strGutterPos;
    std::string strPageType;
    int nPageHigh = 0;
    int nPageWidth = 0;
    bool bHengXiang = false;
    std::string strTextFontType;
    int nTextFontSize = 0;
    int nGJNumPerPage = 0;
    bool bPrintPageNum = false;
    bool bPrintHeader = false;
    bool bPrintFooter = false;
    int nStartPageNum = 0;
    std::string strPageNumType;
    std::string strPageNumPosition;
    std::string strHeaderPosition;
    int nHeaderHigh = 0;
    std::string strHeader;
    std::string strFooterPosition;
    int nFooterHigh = 0;
    std::string strFooter;
    std::string strHeaderFooterFont;
    int nHeaderFooterFontComId = 0;
    int nHeadetFooterFontSize = 0;  // the key is spelled so in existing settings files
    std::vector<std::string> strTitleInfo;
    std::string strTitleFont;
    int nTitleFontComId = 0;
    int nTitleFontSize = 0;

    friend bool operator==(const St_PrintSetInfo&, const St_PrintSetInfo&) = default;
};

}  // namespace ferrolens

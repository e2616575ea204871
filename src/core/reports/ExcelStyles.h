#pragma once

#include "common/IoResult.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ferrolens {

class COoxmlPackage;

// The cell formats of a workbook (its styles part). A cell names its format by index; a
// change of emphasis or number format gives the cell a format that differs from its old one
// only in that respect, reusing an existing equal format so that the part does not grow with
// every cell written. Formats and fonts are only ever added, never changed, so a change once
// worked out for a format is remembered: reports make the same change on thousands of cells.
class CExcelStyles {
public:
    St_IoResult Load(const COoxmlPackage& package, std::string strPart);
    void Store(COoxmlPackage& package) const;

    int FormatCount() const;
    // True when the cell format shows its value as text ("@").
    bool IsTextFormat(int nFormat) const;
    std::string NumberFormatCode(int nFormat) const;
    bool IsBold(int nFormat) const;
    bool IsItalic(int nFormat) const;
    bool IsWrapText(int nFormat) const;

    int WithBold(int nFormat, bool bBold);
    int WithItalic(int nFormat, bool bItalic);
    int WithWrapText(int nFormat, bool bWrap);
    int WithNumberFormat(int nFormat, std::string_view strCode);

private:
    enum class EChange { Bold, Italic, WrapText, NumberFormat };

    pugi::xml_node CellFormat(int nFormat) const;
    pugi::xml_node Font(int nFormat) const;
    std::string_view FormatCode(int nFormat) const;
    // The format the change makes of nFormat, worked out by derive the first time.
    int Changed(EChange eChange, int nFormat, int nArgument, const std::function<int()>& derive);
    int DeriveFormat(int nFormat, const std::function<void(pugi::xml_node)>& edit);
    int DeriveFont(int nFormat, const std::function<void(pugi::xml_node)>& edit);
    int NumberFormatId(std::string_view strCode);

    std::string m_strPart;
    pugi::xml_document m_doc;
    std::vector<pugi::xml_node> m_vecFormats;  // the <xf> of cellXfs by index
    std::vector<pugi::xml_node> m_vecFonts;    // the <font> of fonts by index
    std::vector<pugi::xml_node> m_vecNumberFormats;  // the <numFmt> of numFmts
    std::map<std::tuple<EChange, int, int>, int> m_mapChanged;
    bool m_bChanged = false;
};

}  // namespace ferrolens

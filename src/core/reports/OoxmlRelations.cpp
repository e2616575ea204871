/*
 * Works on Office Open XML relationship paths as plain strings. It finds where a part's relations
 * are kept and resolves a target from its source part's folder. It also finds the part the root
 * relations name as the main document.
 */
#include "reports/OoxmlRelations.h"

#include "reports/OoxmlPackage.h"

namespace ferrolens {

namespace {

constexpr std::string_view kOfficeDocumentType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

}  // namespace

std::string RelationsPart(const std::string& strPart)
{
    // A part without a folder keeps its relations in the root: "document.xml" gives
    // "_rels/document.xml.rels".
    const std::size_t nSlash = strPart.rfind('/');
    const std::string strFolder = nSlash == std::string::npos ? "" : strPart.substr(0, nSlash + 1);
    const std::string strFile = nSlash == std::string::npos ? strPart : strPart.substr(nSlash + 1);
    return strFolder + "_rels/" + strFile + ".rels";
}

std::string ResolveTarget(const std::string& strSourcePart, std::string_view strTarget)
{
    // A leading slash marks a target from the package root; it is dropped because part names carry
    // none.
    if (!strTarget.empty() && strTarget.front() == '/')
        return std::string(strTarget.substr(1));
    const std::size_t nSlash = strSourcePart.rfind('/');
    std::string strPath = nSlash == std::string::npos ? "" : strSourcePart.substr(0, nSlash);
    // Each "../" climbs one folder and stops at the root. For source "xl/worksheets/sheet1.xml"
    // and target "../media/image1.png", the folder goes from "xl/worksheets" to "xl", giving
    // "xl/media/image1.png".
    while (strTarget.substr(0, 3) == "../") {
        strTarget.remove_prefix(3);
        const std::size_t nUp = strPath.rfind('/');
        strPath = nUp == std::string::npos ? "" : strPath.substr(0, nUp);
    }
    return strPath.empty() ? std::string(strTarget) : strPath + "/" + std::string(strTarget);
}

std::string MainPartName(const COoxmlPackage& package)
{
    pugi::xml_document rootRelations;
    if (!package.ReadXml("_rels/.rels", rootRelations).IsOk())
        return {};
    for (pugi::xml_node relation : rootRelations.child("Relationships").children("Relationship")) {
        // Only the first relationship whose Type equals kOfficeDocumentType exactly counts; its
        // target is resolved from the root.
        if (relation.attribute("Type").as_string() == kOfficeDocumentType)
            return ResolveTarget("", relation.attribute("Target").as_string());
    }
    return {};
}

}  // namespace ferrolens

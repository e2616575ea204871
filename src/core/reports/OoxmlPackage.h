#pragma once

#include "common/IoResult.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens {

// A .docx or .xlsx file held in memory: its parts by name, in the order of the zip. Parts
// that nobody replaces are written back with the bytes they were read with, so the parts an
// engine does not understand survive a fill unchanged.
class COoxmlPackage {
public:
    St_IoResult OpenFile(const std::filesystem::path& path);
    // strName names the package in messages (a template name, say).
    St_IoResult OpenBytes(std::string bytes, std::string strName);

    const std::vector<std::string>& PartNames() const { return m_vecPartNames; }
    bool HasPart(std::string_view strPart) const;
    // Empty when the part does not exist.
    const std::string& PartBytes(std::string_view strPart) const;
    // A part that is missing or not well-formed XML is a failure naming the part.
    St_IoResult ReadXml(std::string_view strPart, pugi::xml_document& doc) const;

    // Replaces a part or adds it at the end.
    void WritePart(std::string_view strPart, std::string bytes);
    void WriteXml(std::string_view strPart, const pugi::xml_document& doc);

    // The whole package as zip bytes.
    St_IoResult SaveBytes(std::string& bytes) const;
    // Written through a temporary file: a failed save leaves an existing file as it was.
    St_IoResult SaveFile(const std::filesystem::path& path) const;

    const std::string& Name() const { return m_strName; }

private:
    std::string m_strName;
    std::vector<std::string> m_vecPartNames;
    std::map<std::string, std::string, std::less<>> m_mapParts;
};

}  // namespace ferrolens

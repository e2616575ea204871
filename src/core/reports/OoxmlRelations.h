#pragma once

#include <string>
#include <string_view>

namespace ferrolens {

class COoxmlPackage;

// "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"
std::string RelationsPart(const std::string& strPart);

// A relationship target relative to the folder of its source part, or absolute from the root.
std::string ResolveTarget(const std::string& strSourcePart, std::string_view strTarget);

// The part the package's root relations name as its main document; empty when there is none
// (or the root relations cannot be read).
std::string MainPartName(const COoxmlPackage& package);

}  // namespace ferrolens

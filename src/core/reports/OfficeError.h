#pragma once

#include <stdexcept>
#include <string>

namespace ferrolens {

// A call that the document engine cannot carry out (an unknown sheet, a bad cell address).
// Report commands do not catch it: the command ends at that call and shows the text, as it
// does for any rejected call of the office programs it stands in for.
class COfficeError : public std::runtime_error {
public:
    explicit COfficeError(const std::string& strText) : std::runtime_error(strText) {}
};

}  // namespace ferrolens

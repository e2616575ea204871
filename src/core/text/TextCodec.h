#pragma once

#include <string>
#include <string_view>

namespace ferrolens {

// A stored text as shown: its bytes up to the first zero byte.
std::string_view DisplayBytes(std::string_view raw);

// GB18030 (a superset of GBK) to UTF-8; a byte sequence that is not GB18030 becomes U+FFFD.
std::string Gb18030ToUtf8(std::string_view gb);
// UTF-8 to GB18030; an invalid UTF-8 sequence becomes "?".
std::string Utf8ToGb18030(std::string_view utf8);

// The display text of a stored field: up to the first zero byte, decoded to UTF-8.
std::string DisplayText(std::string_view raw);

}  // namespace ferrolens

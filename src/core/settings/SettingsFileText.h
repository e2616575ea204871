#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ferrolens {

// How the bytes of a settings file hold its text.
enum class ESettingsEncoding {
    Bytes,    // UTF-8, with or without its byte order mark; kept byte for byte
    Utf16LE,  // with a byte order mark, as Windows editors save "Unicode" text
    Utf16BE,
};

// The text of a settings file and what it takes to write it back as it was found. Decoding
// never loses anything: encoding the text unchanged gives the file's bytes again, so a
// dialog's save changes only the keys it writes.
struct St_SettingsText {
    std::string strText;  // UTF-8; a UTF-16 byte order mark becomes the UTF-8 one
    ESettingsEncoding eEncoding = ESettingsEncoding::Bytes;
    std::string strOddByte;  // the last byte of a UTF-16 file of odd length

    // The first place that is not text (byte offset in the file and what is there), for a
    // warning; nBadOffset is -1 when the whole file reads as text.
    std::int64_t nBadOffset = -1;
    std::string strBadReason;
};

// Takes the bytes, so that a UTF-8 file, the usual case, is not copied.
St_SettingsText DecodeSettingsText(std::string bytes);
// strText in the encoding found. A UTF-16 file gets U+FFFD for bytes of strText that are not
// UTF-8 (only a value written with them can hold such bytes).
std::string EncodeSettingsText(St_SettingsText text);

}  // namespace ferrolens

#pragma once

#include <pugixml.hpp>

#include <string_view>
#include <vector>

namespace ferrolens {

struct St_WordFont;

// The characters of a paragraph (w:p) as the cursor counts them: each Unicode character of
// its texts, and each tab, line or page break, symbol and inline picture as one. Runs nested
// in hyperlinks, smart tags, simple fields and insertions count; deleted text and field
// codes do not.

// Number of characters of a UTF-8 text.
int TextLength(std::string_view strText);

// Number of characters of a paragraph, or of any node inside one.
int CharCount(pugi::xml_node node);

// The offsets after each explicit page break (w:br w:type="page") of a paragraph.
std::vector<int> PageBreakOffsets(pugi::xml_node paragraph);

// Inserts an empty run at nOffset, formatted as the character before it (as the paragraph
// mark at offset 0), then in the face and size of font; returns it.
pugi::xml_node InsertRun(pugi::xml_node paragraph, int nOffset, const St_WordFont& font);

// Inserts a run holding strText (UTF-8) at nOffset. The run takes the formatting of the
// character before it (of the paragraph mark at offset 0), then the face and size of font.
void InsertText(pugi::xml_node paragraph, int nOffset, std::string_view strText, const St_WordFont& font);

// Gives the characters [nFrom, nTo) the face and size set in font, cutting runs where the
// range cuts them; bMark gives them to the paragraph mark too.
void ApplyFontToText(pugi::xml_node paragraph, int nFrom, int nTo, bool bMark, const St_WordFont& font);

// Ends the paragraph at nOffset: a new paragraph before it takes the characters before the
// offset and a copy of its properties, without a section break, which stays with the mark
// that ends the section. Returns the new paragraph.
pugi::xml_node SplitParagraph(pugi::xml_node paragraph, int nOffset);

}  // namespace ferrolens

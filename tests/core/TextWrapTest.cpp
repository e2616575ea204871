#include "output/TextWrap.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The recording surface measures 6 units per code point.
namespace ferrolens {
namespace {

using test::CRecordingSurface;

TEST(TextWrap, BreaksAtSpacesBetweenChineseCharactersAndInsideOverlongWords)
{
    struct St_Case {
        const char* text;
        int nWidth;
        std::vector<std::string> lines;
    };
    const St_Case cases[] = {
        {"", 60, {""}},
        {"short", 60, {"short"}},
        {"seven words fit here when the line is wide", 60, {"seven", "words fit", "here when", "the line", "is wide"}},
        // A word is never split while it fits a line of its own.
        {"a verdict", 42, {"a", "verdict"}},
        {"abcdefghij", 24, {"abcd", "efgh", "ij"}},
        {"需再抽取构件复检", 24, {"需再抽取", "构件复检"}},
        {"柱和墙：需再抽取 1 个构件复检", 36, {"柱和墙：需再", "抽取 1 个", "构件复检"}},
        // Closing punctuation goes with the character or word before it, a percent sign and a
        // unit with their number.
        {"两次达到 90 %。", 54, {"两次达到", "90 %。"}},
        {"rate 90 % ok", 42, {"rate", "90 % ok"}},
        {"cover 25 mm here", 60, {"cover", "25 mm here"}},
        {"间距 150 mm。", 42, {"间距", "150 mm。"}},
        // Only after a number.
        {"in mm", 18, {"in", "mm"}},
        // Narrower than one character: still one character a line, never an endless loop.
        {"梁 ab", 3, {"梁", "a", "b"}},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.text);
        CRecordingSurface surface;
        EXPECT_EQ(WrapText(surface, c.text, c.nWidth), c.lines);
    }
}

}  // namespace
}  // namespace ferrolens

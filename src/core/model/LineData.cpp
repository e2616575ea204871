/*
 * Tests a line's direction: "X01" is X only, "x01" is neither, and "XY1" is both.
 */
#include "model/LineData.h"

namespace ferrolens {

bool IsXLine(const St_LineData& line)
{
    return line.strLineName.find('X') != std::string::npos;
}

bool IsYLine(const St_LineData& line)
{
    return line.strLineName.find('Y') != std::string::npos;
}

}  // namespace ferrolens

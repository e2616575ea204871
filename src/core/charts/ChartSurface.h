#pragma once

#include "charts/Color.h"

#include <string>
#include <string_view>

namespace ferrolens {

enum class EPenStyle { Solid, Dash, Dot };

struct St_Pen {
    EPenStyle eStyle = EPenStyle::Solid;
    int nWidth = 1;
    St_Color color;
    friend bool operator==(const St_Pen&, const St_Pen&) = default;
};

// A font by face name and size in tenths of a point; the surface turns the size into device
// units with its own vertical resolution. Escapement 900 makes the text run upwards.
struct St_Font {
    std::string strFace = "Arial";
    int nTenthsOfPoint = 100;
    int nEscapement = 0;
    friend bool operator==(const St_Font&, const St_Font&) = default;
};

// Device units, y growing downwards; right and bottom are exclusive as on the original
// drawing surfaces.
struct St_Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const St_Rect&, const St_Rect&) = default;
};

struct St_Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const St_Size&, const St_Size&) = default;
};

enum class ETextAlign { Left, Center, Right };

// What a chart or a printed page draws on: the screen, a 32-bit memory image or the
// printer. Texts are UTF-8. Every drawing operation that selects a pen or a font restores
// the previous one before it returns.
class ChartSurface {
public:
    virtual ~ChartSurface() = default;

    // Pixels per inch, vertically: point sizes become device units with it.
    virtual int DpiY() const = 0;

    virtual St_Pen SelectPen(const St_Pen& pen) = 0;   // returns the previous pen
    virtual St_Font SelectFont(const St_Font& font) = 0;  // returns the previous font
    virtual St_Color SetTextColor(St_Color color) = 0;  // returns the previous colour

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;  // with the current pen, from the current point
    // Outlined with the current pen, filled with `fill`.
    virtual void FilledEllipse(const St_Rect& box, St_Color fill) = 0;
    virtual void FillRect(const St_Rect& rect, St_Color color) = 0;

    // One line of text in a layout box, starting at its top edge; nothing is clipped.
    virtual void DrawTextInBox(std::string_view text, const St_Rect& box, ETextAlign align) = 0;
    // Text with the top-left corner of its cell at (x, y); with escapement 900 it runs upwards
    // from there.
    virtual void TextAt(int x, int y, std::string_view text) = 0;
    // Text centred both ways in a cell (table cells of printed pages).
    virtual void DrawTextCentredInCell(std::string_view text, const St_Rect& cell) = 0;
    // Width and height of a text in the current font.
    virtual St_Size TextExtent(std::string_view text) = 0;
    // The distance between two lines of text in the current font: its height plus the
    // font's external leading.
    virtual int TextLineHeight() = 0;
};

// Selects a pen for the life of the scope and puts the previous one back.
class CPenScope {
public:
    CPenScope(ChartSurface& surface, const St_Pen& pen) : m_surface(surface), m_previous(surface.SelectPen(pen)) {}
    ~CPenScope() { m_surface.SelectPen(m_previous); }
    CPenScope(const CPenScope&) = delete;
    CPenScope& operator=(const CPenScope&) = delete;

private:
    ChartSurface& m_surface;
    St_Pen m_previous;
};

// Selects a font for the life of the scope and puts the previous one back.
class CFontScope {
public:
    CFontScope(ChartSurface& surface, const St_Font& font) : m_surface(surface), m_previous(surface.SelectFont(font)) {}
    ~CFontScope() { m_surface.SelectFont(m_previous); }
    CFontScope(const CFontScope&) = delete;
    CFontScope& operator=(const CFontScope&) = delete;

private:
    ChartSurface& m_surface;
    St_Font m_previous;
};

}  // namespace ferrolens

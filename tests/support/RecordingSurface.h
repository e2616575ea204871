#pragma once

#include "charts/ChartSurface.h"
#include "output/RasterImage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A drawing surface that writes every drawing operation as one readable line, so a test can
// state the exact geometry a chart draws, and can check what it left selected.
//
// Text metrics are fixed and known: every UTF-8 code point is 6 units wide and every text is
// 12 units high, in every font and size (kCharWidth, kTextHeight); lines of text are
// kTextHeight + kExternalLeading apart. With ScaleWidthsWithFont()
// the width follows the font size instead (6 units per code point at 10 points, truncated
// per text), for code that shrinks its font until a text fits; with ScaleSizesWithFont() the
// height follows it too (12 units at 10 points, truncated). DpiY is 96.
//
// Log lines (coordinates "x,y", rectangles "left,top,right,bottom", colours "r,g,b"):
//   pen solid 2 0,128,255              SelectPen: style (solid, dash, dot), width, colour
//   font Arial 80 900                  SelectFont: face, tenths of a point, escapement
//   text-color 0,0,0                   SetTextColor
//   move 60,128                        MoveTo
//   line 60,128 -> 60,123              LineTo, from the current point
//   ellipse 55,123,65,133 fill 112,57,223
//   fill-rect 0,0,650,450 255,255,255
//   text-box left 70,100,90,350 "12"   DrawTextInBox: left, center or right
//   text-at 15,355 up "Thickness (mm)" TextAt; "up" when the font's escapement is 900
//   text-cell 10,10,90,30 "A"          DrawTextCentredInCell
// A text drawn with any other escapement than 0 or 900 carries "esc N" in place of "up".
// Queries (DpiY, TextExtent) are not logged.
namespace ferrolens::test {

class CRecordingSurface : public ChartSurface {
public:
    static constexpr int kCharWidth = 6;
    static constexpr int kTextHeight = 12;
    static constexpr int kDpiY = 96;
    static constexpr int kExternalLeading = 2;

    CRecordingSurface() = default;

    void ScaleWidthsWithFont(bool bScale = true) { m_bScaleWidths = bScale; }
    void ScaleSizesWithFont(bool bScale = true) { m_bScaleWidths = m_bScaleHeights = bScale; }
    // The width this surface gives a text in a font of nTenthsOfPoint.
    int TextWidth(std::string_view text, int nTenthsOfPoint) const;

    int DpiY() const override { return kDpiY; }
    St_Pen SelectPen(const St_Pen& pen) override;
    St_Font SelectFont(const St_Font& font) override;
    St_Color SetTextColor(St_Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FilledEllipse(const St_Rect& box, St_Color fill) override;
    void FillRect(const St_Rect& rect, St_Color color) override;
    void DrawTextInBox(std::string_view text, const St_Rect& box, ETextAlign align) override;
    void TextAt(int x, int y, std::string_view text) override;
    void DrawTextCentredInCell(std::string_view text, const St_Rect& cell) override;
    St_Size TextExtent(std::string_view text) override;
    int TextLineHeight() override;

    // What is selected now.
    const St_Pen& CurrentPen() const { return m_pen; }
    const St_Font& CurrentFont() const { return m_font; }
    St_Color CurrentTextColor() const { return m_textColor; }

    const std::vector<std::string>& Log() const { return m_log; }
    // The pen and the font in effect when log line i was written (after it, for "pen"/"font").
    const St_Pen& PenAt(std::size_t i) const { return m_pens.at(i); }
    const St_Font& FontAt(std::size_t i) const { return m_fonts.at(i); }
    // Indexes of the log lines starting with `prefix`, and the lines themselves.
    std::vector<std::size_t> IndexesStartingWith(std::string_view prefix) const;
    std::vector<std::string> LinesStartingWith(std::string_view prefix) const;
    std::size_t CountStartingWith(std::string_view prefix) const;
    bool Contains(std::string_view line) const;
    // The quoted texts of every text line, in drawing order.
    std::vector<std::string> Texts() const;
    void ClearLog();
    // The whole log, one line each, for failure messages.
    std::string Dump() const;

private:
    void Write(std::string line);
    int TextHeight() const;
    std::string TextSuffix(std::string_view text) const;

    bool m_bScaleWidths = false;
    bool m_bScaleHeights = false;
    St_Pen m_pen;
    St_Font m_font;
    St_Color m_textColor;
    int m_x = 0;
    int m_y = 0;
    std::vector<std::string> m_log;
    std::vector<St_Pen> m_pens;
    std::vector<St_Font> m_fonts;
};

// The integers of a log line before its quoted text: "line 60,128 -> 60,-5" gives
// {60, 128, 60, -5}.
std::vector<int> NumbersIn(std::string_view line);
// The text between the first and the last double quote of a log line ("" when none).
std::string QuotedText(std::string_view line);
// "r,g,b", as the log writes colours.
std::string ColorText(St_Color color);

// A raster image for the bitmap export without Qt: its surface is a recording surface and its
// pixels stay white. When the export finishes an image, the factory keeps the image's log.
class CRecordingRaster : public CRasterImage {
public:
    CRecordingRaster(int nWidth, int nHeight, std::function<void(const CRecordingSurface&)> onFinish = {});

    int Width() const override { return m_nWidth; }
    int Height() const override { return m_nHeight; }
    ChartSurface& Surface() override { return m_surface; }
    CRecordingSurface& Recorder() { return m_surface; }
    void Finish() override;
    const std::uint8_t* ScanLine(int y) const override;

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<std::uint8_t> m_pixels;  // blue, green, red, unused
    CRecordingSurface m_surface;
    std::function<void(const CRecordingSurface&)> m_onFinish;
};

// Makes recording rasters and keeps the log of each finished image, in order.
class CRecordingRasterFactory {
public:
    RasterImageFactory Factory();
    const std::vector<std::vector<std::string>>& Logs() const { return m_logs; }
    // Widths of the images made from now on follow their font sizes.
    void ScaleWidthsWithFont(bool bScale = true) { m_bScaleWidths = bScale; }

private:
    std::vector<std::vector<std::string>> m_logs;
    bool m_bScaleWidths = false;
};

}  // namespace ferrolens::test

/*
 * Records every drawing call as one text line. Write appends each line together with snapshots of
 * the current pen and font, which keeps the log and both snapshot lists index-aligned for PenAt
 * and FontAt. The select calls store their new state before logging and return the previous state.
 * Text metrics come only from UTF-8 code-point counts and the font size flags. The query helpers
 * filter the log by prefix. A recording raster owns one surface and a white pixel buffer and hands
 * the surface to its callback when it finishes, which the factory uses to collect each finished
 * image's log.
 */
#include "support/RecordingSurface.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace ferrolens::test {
namespace {

std::string PointText(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

std::string RectText(const St_Rect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

std::string_view StyleText(EPenStyle style)
{
    switch (style) {
    case EPenStyle::Solid:
        return "solid";
    case EPenStyle::Dash:
        return "dash";
    case EPenStyle::Dot:
        return "dot";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

std::string_view AlignText(ETextAlign align)
{
    switch (align) {
    case ETextAlign::Left:
        return "left";
    case ETextAlign::Center:
        return "center";
    case ETextAlign::Right:
        return "right";
    }
    return "?";
}

int CodePoints(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so the two-byte "é"
        // counts as one.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string ColorText(St_Color color)
{
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b);
}

int CRecordingSurface::TextWidth(std::string_view text, int nTenthsOfPoint) const
{
    const int nCodePoints = CodePoints(text);
    // nTenthsOfPoint matters only when widths scale: 3 code points at 80 give 3*6*80/100 = 14
    // (truncated), but 18 when unscaled.
    if (!m_bScaleWidths)
        return nCodePoints * kCharWidth;
    return nCodePoints * kCharWidth * nTenthsOfPoint / 100;
}

void CRecordingSurface::Write(std::string line)
{
    // All three vectors grow together, so index i names the same call in each. Pen and font lines
    // snapshot the newly selected state, because the select methods assign it before writing.
    m_log.push_back(std::move(line));
    m_pens.push_back(m_pen);
    m_fonts.push_back(m_font);
}

std::string CRecordingSurface::TextSuffix(std::string_view text) const
{
    std::string suffix;
    // Escapement 900 gives " up", 450 gives " esc 450", and 0 adds nothing before the quoted text.
    if (m_font.nEscapement == 900)
        suffix = " up";
    else if (m_font.nEscapement != 0)
        suffix = " esc " + std::to_string(m_font.nEscapement);
    suffix += " \"";
    suffix += text;
    suffix += "\"";
    return suffix;
}

St_Pen CRecordingSurface::SelectPen(const St_Pen& pen)
{
    const St_Pen previous = m_pen;
    m_pen = pen;
    Write("pen " + std::string(StyleText(pen.eStyle)) + " " + std::to_string(pen.nWidth) + " " + ColorText(pen.color));
    return previous;
}

St_Font CRecordingSurface::SelectFont(const St_Font& font)
{
    const St_Font previous = m_font;
    m_font = font;
    Write("font " + font.strFace + " " + std::to_string(font.nTenthsOfPoint) + " " + std::to_string(font.nEscapement));
    return previous;
}

St_Color CRecordingSurface::SetTextColor(St_Color color)
{
    const St_Color previous = m_textColor;
    m_textColor = color;
    Write("text-color " + ColorText(color));
    return previous;
}

void CRecordingSurface::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
    Write("move " + PointText(x, y));
}

void CRecordingSurface::LineTo(int x, int y)
{
    // Logs from the current point before moving it, so successive LineTo calls chain end to start.
    Write("line " + PointText(m_x, m_y) + " -> " + PointText(x, y));
    m_x = x;
    m_y = y;
}

void CRecordingSurface::FilledEllipse(const St_Rect& box, St_Color fill)
{
    Write("ellipse " + RectText(box) + " fill " + ColorText(fill));
}

void CRecordingSurface::FillRect(const St_Rect& rect, St_Color color)
{
    Write("fill-rect " + RectText(rect) + " " + ColorText(color));
}

void CRecordingSurface::DrawTextInBox(std::string_view text, const St_Rect& box, ETextAlign align)
{
    Write("text-box " + std::string(AlignText(align)) + " " + RectText(box) + TextSuffix(text));
}

void CRecordingSurface::TextAt(int x, int y, std::string_view text)
{
    Write("text-at " + PointText(x, y) + TextSuffix(text));
}

void CRecordingSurface::DrawTextCentredInCell(std::string_view text, const St_Rect& cell)
{
    Write("text-cell " + RectText(cell) + TextSuffix(text));
}

int CRecordingSurface::TextHeight() const
{
    // Scaled height at 80 tenths is 12*80/100 = 9, truncated.
    return m_bScaleHeights ? kTextHeight * m_font.nTenthsOfPoint / 100 : kTextHeight;
}

St_Size CRecordingSurface::TextExtent(std::string_view text)
{
    return {TextWidth(text, m_font.nTenthsOfPoint), TextHeight()};
}

int CRecordingSurface::TextLineHeight()
{
    // 14 units when unscaled.
    return TextHeight() + kExternalLeading;
}

std::vector<std::size_t> CRecordingSurface::IndexesStartingWith(std::string_view prefix) const
{
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < m_log.size(); ++i)
        if (std::string_view(m_log[i]).substr(0, prefix.size()) == prefix)
            indexes.push_back(i);
    return indexes;
}

std::vector<std::string> CRecordingSurface::LinesStartingWith(std::string_view prefix) const
{
    std::vector<std::string> lines;
    for (const std::size_t i : IndexesStartingWith(prefix))
        lines.push_back(m_log[i]);
    return lines;
}

std::size_t CRecordingSurface::CountStartingWith(std::string_view prefix) const
{
    return IndexesStartingWith(prefix).size();
}

bool CRecordingSurface::Contains(std::string_view line) const
{
    return std::find(m_log.begin(), m_log.end(), line) != m_log.end();
}

std::vector<std::string> CRecordingSurface::Texts() const
{
    std::vector<std::string> texts;
    for (const std::string& line : m_log)
        if (line.rfind("text-", 0) == 0 && line.rfind("text-color", 0) != 0)
            texts.push_back(QuotedText(line));
    return texts;
}

void CRecordingSurface::ClearLog()
{
    // All three are cleared together to keep the indexes aligned. The selected pen, font, colour
    // and current point are kept.
    m_log.clear();
    m_pens.clear();
    m_fonts.clear();
}

std::string CRecordingSurface::Dump() const
{
    std::string dump;
    for (const std::string& line : m_log)
        dump += line + "\n";
    return dump;
}

std::vector<int> NumbersIn(std::string_view line)
{
    // Only text before the first quote is scanned, so digits inside a drawn text are ignored. With
    // no quote, npos makes head the whole line.
    const std::size_t quote = line.find('"');
    const std::string_view head = line.substr(0, quote);
    std::vector<int> numbers;
    for (std::size_t i = 0; i < head.size();) {
        // A '-' counts as a sign only when a digit follows, so the "->" arrow is skipped.
        const bool bNegative = head[i] == '-' && i + 1 < head.size() && std::isdigit(static_cast<unsigned char>(head[i + 1]));
        if (!bNegative && !std::isdigit(static_cast<unsigned char>(head[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i + (bNegative ? 1 : 0);
        long long value = 0;
        while (end < head.size() && std::isdigit(static_cast<unsigned char>(head[end])))
            value = value * 10 + (head[end++] - '0');
        numbers.push_back(static_cast<int>(bNegative ? -value : value));
        i = end;
    }
    return numbers;
}

std::string QuotedText(std::string_view line)
{
    const std::size_t first = line.find('"');
    const std::size_t last = line.rfind('"');
    // No quote, or only one quote, gives an empty string. Inner quotes survive: a line ending "say
    // "hi"" yields say "hi".
    if (first == std::string_view::npos || last == first)
        return {};
    return std::string(line.substr(first + 1, last - first - 1));
}

CRecordingRaster::CRecordingRaster(int nWidth, int nHeight, std::function<void(const CRecordingSurface&)> onFinish)
    : m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_pixels(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight) * 4, 0xFF),
      m_onFinish(std::move(onFinish))
{
}

void CRecordingRaster::Finish()
{
    if (m_onFinish)
        m_onFinish(m_surface);
    // Cleared after the call, so a second Finish does nothing.
    m_onFinish = nullptr;
}

const std::uint8_t* CRecordingRaster::ScanLine(int y) const
{
    // Row y starts y*width*4 bytes in, with no bounds check, so y must lie in 0..height-1.
    return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) * 4;
}

RasterImageFactory CRecordingRasterFactory::Factory()
{
    // Captures this, so the factory must outlive the returned function and every raster it makes.
    // The width scaling flag is read when each raster is created.
    return [this](int nWidth, int nHeight) {
        auto raster = std::make_unique<CRecordingRaster>(
            nWidth, nHeight, [this](const CRecordingSurface& surface) { m_logs.push_back(surface.Log()); });
        raster->Recorder().ScaleWidthsWithFont(m_bScaleWidths);
        return raster;
    };
}

}  // namespace ferrolens::test

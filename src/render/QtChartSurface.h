#pragma once

#include "charts/ChartSurface.h"

#include <QColor>
#include <QFont>
#include <QPoint>

class QPainter;

namespace ferrolens {

// The drawing surface on a QPainter: a widget, a 32-bit image or a printer. Fonts are sized
// in device pixels from the surface's own vertical resolution, so a point is a point on
// every device.
class CQtChartSurface : public ChartSurface {
public:
    CQtChartSurface(QPainter& painter, int nDpiY);

    int DpiY() const override { return m_nDpiY; }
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

private:
    void ApplyPen();
    void DrawText(std::string_view text, int x, int y, int nWidth, int nFlags);

    QPainter& m_painter;
    int m_nDpiY;
    St_Pen m_pen;
    St_Font m_font;
    QFont m_qfont;
    St_Color m_textColor;
    QPoint m_current;
};

// Maps the Windows face names of the instrument's world ("Arial", "Times New Roman",
// Chinese faces) to installed metric-compatible and CJK fonts. Called once, before drawing.
void InstallFontSubstitutions();

// A colour of the drawing layer as Qt paints it.
QColor ToQColor(St_Color color);

}  // namespace ferrolens

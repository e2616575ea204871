/*
 * Draws charts through a QPainter by keeping the drawing layer's pen, font and text colour and
 * turning each into Qt objects when it is selected. The painter always holds the current line pen
 * and font. Text is drawn by swapping in a pen of the text colour and then putting the line pen
 * back. Font pixel sizes come from the surface's vertical dpi. Lines run from a current point that
 * MoveTo sets and LineTo moves on. The constructor installs the face substitutions, once per
 * process, before the first font is chosen.
 */
#include "render/QtChartSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

#include <cmath>
#include <mutex>

namespace ferrolens {
QColor ToQColor(St_Color color)
{
    // QColor built from three channels is fully opaque.
    return QColor(color.r, color.g, color.b);
}

namespace {

QString ToQString(std::string_view text)
{
    // The length is passed explicitly, so a view without a terminator is read exactly to its size.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Layout boxes never clip, and text starts at their top edge.
constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextDontClip;
// 1 << 20 is 1048576 pixels, a width and height no single line of chart text reaches.
constexpr int kUnbounded = 1 << 20;

}  // namespace

void InstallFontSubstitutions()
{
    static std::once_flag once;
    // call_once makes repeated surface construction, and concurrent first calls, insert the
    // substitutions only once.
    std::call_once(once, [] {
        QFont::insertSubstitution("Arial", "Liberation Sans");
        QFont::insertSubstitution("Times New Roman", "Liberation Serif");
        QFont::insertSubstitution("Courier New", "Liberation Mono");
        QFont::insertSubstitution("MS Shell Dlg", "Liberation Sans");
        const char* chineseFaces[] = {"宋体", "新宋体", "黑体", "楷体", "仿宋", "微软雅黑", "SimSun",
                                      "NSimSun", "SimHei", "KaiTi", "FangSong", "Microsoft YaHei"};
        for (const char* face : chineseFaces)
            QFont::insertSubstitution(QString::fromUtf8(face), "WenQuanYi Micro Hei");
    });
}

CQtChartSurface::CQtChartSurface(QPainter& painter, int nDpiY) : m_painter(painter), m_nDpiY(nDpiY)
{
    InstallFontSubstitutions();
    // Like the original device contexts: crisp lines, smooth text, transparent text background.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    // The defaults are applied at once, so the painter matches m_pen and m_font before anything is
    // selected.
    ApplyPen();
    SelectFont(m_font);
    m_painter.setBrush(Qt::NoBrush);
}

void CQtChartSurface::ApplyPen()
{
    QPen pen(ToQColor(m_pen.color));
    // A width of 0 or less becomes 1.
    pen.setWidth(std::max(1, m_pen.nWidth));
    pen.setStyle(m_pen.eStyle == EPenStyle::Dash ? Qt::DashLine
                 : m_pen.eStyle == EPenStyle::Dot ? Qt::DotLine
                                                   : Qt::SolidLine);
    // For example, a 3-pixel line gets round ends and a 1-pixel line gets flat ones.
    pen.setCapStyle(m_pen.nWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
}

St_Pen CQtChartSurface::SelectPen(const St_Pen& pen)
{
    // The previous pen is returned, so the caller can restore it after drawing.
    const St_Pen previous = m_pen;
    m_pen = pen;
    ApplyPen();
    return previous;
}

St_Font CQtChartSurface::SelectFont(const St_Font& font)
{
    const St_Font previous = m_font;
    m_font = font;
    m_qfont = QFont(ToQString(font.strFace));
    // Tenths of a point times dpi over 720: 100 (10 pt) at 600 dpi is 83.3, so 83 px; at 96 dpi it
    // is 13.3, so 13 px. The size is never below 1.
    m_qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.nTenthsOfPoint * m_nDpiY / 720.0))));
    m_painter.setFont(m_qfont);
    return previous;
}

St_Color CQtChartSurface::SetTextColor(St_Color color)
{
    const St_Color previous = m_textColor;
    // The text colour is only stored here; each text call applies it.
    m_textColor = color;
    return previous;
}

void CQtChartSurface::MoveTo(int x, int y)
{
    m_current = QPoint(x, y);
}

void CQtChartSurface::LineTo(int x, int y)
{
    const QPoint target(x, y);
    m_painter.drawLine(m_current, target);
    m_current = target;
}

void CQtChartSurface::FilledEllipse(const St_Rect& box, St_Color fill)
{
    m_painter.setBrush(ToQColor(fill));
    // The box is shrunk by one pixel each way: a 10 x 10 box gives a 9 x 9 QRect. The brush is
    // then cleared so later shapes are not filled.
    m_painter.drawEllipse(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
    m_painter.setBrush(Qt::NoBrush);
}

void CQtChartSurface::FillRect(const St_Rect& rect, St_Color color)
{
    // fillRect leaves the painter's pen and brush as they were.
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
}

void CQtChartSurface::DrawText(std::string_view text, int x, int y, int nWidth, int nFlags)
{
    // The line pen is saved and restored, so the text colour never carries over to lines.
    const QPen pen = m_painter.pen();
    m_painter.setPen(ToQColor(m_textColor));
    // AlignTop makes y the top of the text, as the layout boxes expect.
    m_painter.drawText(QRect(x, y, nWidth, kUnbounded), nFlags | kTextFlags | Qt::AlignTop, ToQString(text));
    m_painter.setPen(pen);
}

void CQtChartSurface::DrawTextInBox(std::string_view text, const St_Rect& box, ETextAlign align)
{
    const int nAlign = align == ETextAlign::Left ? Qt::AlignLeft : align == ETextAlign::Right ? Qt::AlignRight
                                                                                              : Qt::AlignHCenter;
    // Unrotated text is aligned in the box width; rotated text ignores the alignment and starts at
    // the box's top-left corner.
    if (m_font.nEscapement == 0) {
        DrawText(text, box.left, box.top, box.Width(), nAlign);
        return;
    }
    TextAt(box.left, box.top, text);
}

void CQtChartSurface::TextAt(int x, int y, std::string_view text)
{
    if (m_font.nEscapement == 0) {
        DrawText(text, x, y, kUnbounded, Qt::AlignLeft);
        return;
    }
    // Escapement in tenths of a degree, counter-clockwise, about the text's top-left corner.
    m_painter.save();
    m_painter.translate(x, y);
    // Qt turns clockwise on a y-down device, hence the minus: an escapement of 900 gives -90°, so
    // the text reads upward.
    m_painter.rotate(-m_font.nEscapement / 10.0);
    DrawText(text, 0, 0, kUnbounded, Qt::AlignLeft);
    // restore undoes the translation and rotation, so later drawing is unaffected.
    m_painter.restore();
}

void CQtChartSurface::DrawTextCentredInCell(std::string_view text, const St_Rect& cell)
{
    const QPen pen = m_painter.pen();
    m_painter.setPen(ToQColor(m_textColor));
    // Text is centred on both axes within the cell.
    m_painter.drawText(QRect(cell.left, cell.top, cell.Width(), cell.Height()), Qt::AlignCenter | kTextFlags,
                       ToQString(text));
    m_painter.setPen(pen);
}

St_Size CQtChartSurface::TextExtent(std::string_view text)
{
    // The metrics are taken on the painter's device, so they match that device's resolution.
    const QFontMetrics metrics(m_qfont, m_painter.device());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

int CQtChartSurface::TextLineHeight()
{
    const QFontMetrics metrics(m_qfont, m_painter.device());
    // Line height includes the leading between lines.
    return metrics.height() + metrics.leading();
}

}  // namespace ferrolens

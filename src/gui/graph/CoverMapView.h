#pragma once

#include "charts/CoverBars.h"
#include "model/GJData.h"
#include "settings/SettingsGroups.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace ferrolens {

// A plan view of a grid member's scan in millimetres, at equal scale on both axes: its X
// readings as bars across the area at their X positions, its Y readings at their Y positions,
// each coloured by where its cover thickness falls against the allowed window. Y grows
// downwards, as on the grid chart, so both show a member the same way up. Zooms with the
// wheel and the keyboard, pans by dragging, and names the bar under the pointer in a tooltip.
class CCoverMapView : public QWidget {
    Q_OBJECT
public:
    explicit CCoverMapView(QWidget* parent = nullptr);

    // Shows the bars of a grid member; keeps a copy of what it needs (the caller's data may
    // change later). Starts at the whole scan, or keeps the zoom and place (the same member
    // shown again after an edit).
    enum class EView { WholeScan, Keep };
    void ShowMember(const St_GJData& member, const St_OptionInfo& options, EView eView = EView::WholeScan);
    // Nothing shown.
    void Clear();
    // True from ShowMember to Clear, whatever the member holds.
    bool HasMember() const { return m_bHasMember; }

    // The tooltip text at a point of the widget: the bar under it, or "" when none is near.
    QString BarToolTipAt(const QPoint& point) const;
    // The message shown in place of the map ("" when the map is drawn).
    QString MessageText() const;
    // The note under the title when one direction has no readings ("" otherwise).
    QString NoteText() const;

    // Factor 1 shows the whole scan; ZoomBy multiplies it (within 1 to kMaxZoom) keeping the
    // scan point under `around` where it is, as far as the view may move.
    double ZoomFactor() const { return m_fZoom; }
    void ZoomBy(double fFactor, const QPointF& around);
    void ResetZoom();
    static constexpr double kMaxZoom = 20.0;

    // Between millimetres of the scan and points of the widget, at the present zoom and size.
    QPointF WidgetPointOf(const QPointF& mm) const;
    QPointF MmAt(const QPointF& point) const;
    // Where the scan is drawn in the widget; empty while no map is shown.
    QRectF MapFrame() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct St_Layout {
        QRectF rcFrame;        // the whole scan at zoom 1; the visible part at any zoom
        double fScale = 0.0;   // pixels per mm at zoom 1
        double fWidestY = 0.0; // the widest label of the Y axis
    };
    St_Layout LayoutOf() const;
    double PixelsPerMm() const;
    bool HasMap() const;
    void ClampView();
    void UpdateCursor();
    QPointF MapPoint(const St_Layout& layout, const QPointF& mm) const;
    QPointF BarPixel(const St_CoverBar& bar, const St_Layout& layout) const;  // x for an X bar, y for a Y bar

    void PaintTitle(QPainter& painter) const;
    void PaintAxes(QPainter& painter, const St_Layout& layout) const;
    void PaintBars(QPainter& painter, const St_Layout& layout) const;
    void PaintValueLabels(QPainter& painter, const St_Layout& layout) const;
    void PaintLegend(QPainter& painter) const;
    // The legend wraps into as many rows as the width needs.
    double LegendHeight() const;

    bool m_bHasMember = false;
    bool m_bGrid = false;
    QString m_strName;
    std::vector<St_CoverBar> m_vecBars;
    bool m_bHasX = false;
    bool m_bHasY = false;
    QRectF m_rcScan;       // mm: the area the map shows at zoom 1
    double m_fZoom = 1.0;
    QPointF m_ptView;      // mm: the scan point at the frame's top-left corner
    bool m_bDragging = false;
    QPointF m_ptDragFrom;
};

}  // namespace ferrolens

#pragma once

#include "charts/ChartDots.h"
#include "charts/ChartSurface.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace ferrolens {

class CWorkspace;

// The graph window: the main area of the application window, showing the current member of
// one open file as a diagram (title, name, thickness statistics, framed chart). It reads the
// data and never changes them, except that its charts may widen the stored thickness range.
class RcWaveWindowWnd : public QWidget {
    Q_OBJECT
public:
    explicit RcWaveWindowWnd(CWorkspace& workspace, QWidget* parent = nullptr);

    // Shows the center's current member and line of file nFileIndex and redraws.
    void RefreshGraph(int nFileIndex);
    // The same with a member and line chosen by the caller instead of the current ones.
    void ShowMember(int nFileIndex, int nGJIndex, int nLineIndex);

    // Off: the thickness axis keeps the stored range that only widens, so members compare
    // on one scale. On: it spans the shown member's dots and allowed window. Redraws.
    void SetFitThicknessAxis(bool bFit);
    bool FitThicknessAxis() const { return m_bFitThickness; }

    // The text the tooltip shows at a point of the window: the dot under it, or "" when none.
    QString DotToolTipAt(const QPoint& point) const;
    // Where the last redraw put the marks of the member's dots (none for a waveform member).
    const std::vector<St_ChartDot>& ShownDots() const { return m_dots; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int bShow = 0;        // 0 until a member was shown; nothing is drawn while it is 0
    int nFileIndex = 0;   // in the workspace's DataCenterList
    int nGJIndex = -1;    // in that center's vecGJData; negative shows no member
    int nLineIndex = -1;  // the current line: its direction (or, for a waveform, the line) is plotted
    St_Rect rcFrame;      // drawing frame, recomputed at every redraw

signals:
    // A left click while files are open: the member tree should show the current item again.
    void clicked();
    // The window now shows this member and line (at every refresh, also after edits).
    void memberShown(int nFileIndex, int nGJIndex, int nLineIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    CWorkspace& m_workspace;
    bool m_bFitThickness = false;
    std::vector<St_ChartDot> m_dots;
};

// The tooltip text of one mark: "X dot 3: 24 mm at 450 mm, deviation -1".
QString DotToolTipText(const St_ChartDot& dot);

}  // namespace ferrolens

#include "graph/RcWaveWindowWnd.h"

#include "app/Workspace.h"
#include "graph/PointerToolTip.h"
#include "output/WindowDiagram.h"
#include "render/QtChartSurface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ferrolens {
namespace {

// A mark is small; a few pixels around it still count as pointing at it.
constexpr int kPointingSlack = 3;

}  // namespace

RcWaveWindowWnd::RcWaveWindowWnd(CWorkspace& workspace, QWidget* parent) : QWidget(parent), m_workspace(workspace)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    rcFrame = WindowFrameOf(width(), height());
}

void RcWaveWindowWnd::RefreshGraph(int nNewFileIndex)
{
    const CGJDataCenterRC* center = m_workspace.HasSharedDataCenter() ? &m_workspace.GetSharedDataCenter() : nullptr;
    ShowMember(nNewFileIndex, center ? center->nCurGJ : -1, center ? center->nCurLine : -1);
}

void RcWaveWindowWnd::ShowMember(int nNewFileIndex, int nNewGJIndex, int nNewLineIndex)
{
    nGJIndex = nNewGJIndex;
    nLineIndex = nNewLineIndex;
    bShow = 1;
    nFileIndex = nNewFileIndex;
    // The marks of the old drawing no longer hold; the redraw finds the new ones.
    m_dots.clear();
    update();
    emit memberShown(nFileIndex, nGJIndex, nLineIndex);
}

void RcWaveWindowWnd::SetFitThicknessAxis(bool bFit)
{
    if (bFit == m_bFitThickness)
        return;
    m_bFitThickness = bFit;
    m_dots.clear();
    update();
}

QSize RcWaveWindowWnd::sizeHint() const
{
    return {880, 700};
}

QSize RcWaveWindowWnd::minimumSizeHint() const
{
    // Room for the title, the statistics rows and a chart that still shows its ticks.
    return {480, 360};
}

void RcWaveWindowWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    rcFrame = WindowFrameOf(width(), height());
    m_dots.clear();
    if (!bShow || m_workspace.DataCenterList.empty() || nGJIndex < 0)
        return;
    if (nFileIndex < 0 || nFileIndex >= static_cast<int>(m_workspace.DataCenterList.size()))
        return;
    CGJDataCenterRC* center = m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
    if (!center || nGJIndex >= static_cast<int>(center->vecGJData.size()))
        return;
    // A copy: drawing reads the member while the chart may write to the center.
    const St_GJData member = center->vecGJData[static_cast<std::size_t>(nGJIndex)];
    CQtChartSurface surface(painter, logicalDpiY());
    // A line chosen in the tree is shown in its own direction; the member shows the default.
    St_ChartOptions options;
    options.nLineIndex = nLineIndex;
    options.bFitThickness = m_bFitThickness;
    const St_Rect chart = DrawWindowDiagram(surface, *center, member, width(), height(), options);
    m_dots = LocateWindowDots(*center, member, chart, options);
}

void RcWaveWindowWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_workspace.DataCenterList.empty())
        emit clicked();
    QWidget::mousePressEvent(event);
}

bool RcWaveWindowWnd::event(QEvent* event)
{
    if (HandlePointerToolTip(*this, *event, [this](const QPoint& point) { return DotToolTipAt(point); }))
        return true;
    return QWidget::event(event);
}

QString RcWaveWindowWnd::DotToolTipAt(const QPoint& point) const
{
    const St_ChartDot* dot = FindChartDotAt(m_dots, point.x(), point.y(), kPointingSlack);
    return dot ? DotToolTipText(*dot) : QString();
}

QString DotToolTipText(const St_ChartDot& dot)
{
    return QCoreApplication::translate("ferrolens::RcWaveWindowWnd", "%1 dot %2: %3 mm at %4 mm, deviation %5")
        .arg(QChar::fromLatin1(dot.cDirection))
        .arg(dot.nNumber)
        .arg(dot.point.nThickness)
        .arg(dot.point.nPosition)
        .arg(dot.point.nDeviation);
}

}  // namespace ferrolens

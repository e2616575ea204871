#pragma once

#include "output/RasterImage.h"
#include "render/QtChartSurface.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace ferrolens {

// A 32-bit image at 96 dpi, as a display-compatible memory bitmap of the original.
class CQtRasterImage : public CRasterImage {
public:
    CQtRasterImage(int nWidth, int nHeight);
    ~CQtRasterImage() override;

    int Width() const override { return m_image.width(); }
    int Height() const override { return m_image.height(); }
    ChartSurface& Surface() override { return *m_surface; }
    void Finish() override;
    const std::uint8_t* ScanLine(int y) const override;
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
    QPainter m_painter;
    std::unique_ptr<CQtChartSurface> m_surface;
};

// The factory the bitmap export takes.
RasterImageFactory QtRasterImageFactory();

}  // namespace ferrolens

/*
 * Backs the bitmap export with a white 96 dpi RGB32 image, a painter held open on it, and a chart
 * surface sized for 96 dpi. Finish ends the painting so the rows can be read; the destructor calls
 * it as well.
 */
#include "render/QtRasterImage.h"

#include <QSysInfo>

namespace ferrolens {
namespace {

static_assert(QSysInfo::ByteOrder == QSysInfo::LittleEndian, "the bitmap rows are read as blue, green, red bytes");

constexpr int kScreenDpi = 96;
// 96 / 0.0254 is about 3779.5 dots per metre; adding 0.5 rounds it to 3780.
constexpr double kDotsPerMetre = kScreenDpi / 0.0254;

}  // namespace

CQtRasterImage::CQtRasterImage(int nWidth, int nHeight) : m_image(nWidth, nHeight, QImage::Format_RGB32)
{
    m_image.setDotsPerMeterX(static_cast<int>(kDotsPerMetre + 0.5));
    m_image.setDotsPerMeterY(static_cast<int>(kDotsPerMetre + 0.5));
    m_image.fill(Qt::white);
    // The painter must be active before the surface is built, because its constructor sets render
    // hints, a pen and a font on it.
    m_painter.begin(&m_image);
    m_surface = std::make_unique<CQtChartSurface>(m_painter, kScreenDpi);
}

CQtRasterImage::~CQtRasterImage()
{
    Finish();
}

void CQtRasterImage::Finish()
{
    if (m_painter.isActive())
        m_painter.end();
}

const std::uint8_t* CQtRasterImage::ScanLine(int y) const
{
    // Format_RGB32 keeps 0xffRRGGBB words: blue, green, red, 0xff in memory on little-endian machines.
    return m_image.constScanLine(y);
}

RasterImageFactory QtRasterImageFactory()
{
    return [](int nWidth, int nHeight) { return std::make_unique<CQtRasterImage>(nWidth, nHeight); };
}

}  // namespace ferrolens

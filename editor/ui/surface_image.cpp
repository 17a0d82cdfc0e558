#include "surface_image.h"

namespace dm {

QImage surfaceImage(const RgbSurface& surface) {
    const auto* bytes = reinterpret_cast<const uchar*>(surface.words().data());
    return QImage(bytes, surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * 4, QImage::Format_RGB32);
}

RgbSurface loadStartPicture(const std::string& path, int width, int height) {
    RgbSurface surface(width, height);
    const QImage picture =
        QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    const int shownWidth = std::min(width, picture.width());
    const int shownHeight = std::min(height, picture.height());
    for (int y = 0; y < shownHeight; ++y)
        for (int x = 0; x < shownWidth; ++x) {
            const QRgb colour = picture.pixel(x, y);
            surface.setPixel(x, y,
                             {static_cast<std::uint8_t>(qRed(colour)),
                              static_cast<std::uint8_t>(qGreen(colour)),
                              static_cast<std::uint8_t>(qBlue(colour))});
        }
    return surface;
}

} // namespace dm

/*
 * Joins RgbSurface to QImage in both directions. surfaceImage wraps the surface's word buffer
 * without copying it. loadStartPicture tries the BMP reader first, then falls back to the
 * toolkit's image readers and copies their rows into a black surface; when neither can read the
 * file, it fills in a Status.
 */
#include "surface_image.h"

#include "uicore/bmp24.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dm {
namespace {

// The file is opened only to tell a format the editor cannot read (the file opens) from a file
// that cannot be opened at all. In the second case, errno from fopen gives the system's reason.
Status unreadablePicture(const std::string& path) {
    std::string reason = "not a picture the editor can read";
    if (std::FILE* file = std::fopen(path.c_str(), "rb"))
        std::fclose(file);
    else
        reason = std::strerror(errno);
    return Status::failure("Cannot read \"" + path + "\": " + reason);
}

} // namespace

QImage surfaceImage(const RgbSurface& surface) {
    const auto* bytes = reinterpret_cast<const uchar*>(surface.words().data());
    // Each line is width × 4 bytes because every pixel is one 32-bit word. The QImage uses the
    // surface's buffer and does not own it.
    return QImage(bytes, surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * 4, QImage::Format_RGB32);
}

StartPicture loadStartPicture(const std::string& path, int width, int height) {
    if (std::optional<RgbSurface> quick = readBmp24(path, width, height))
        return {std::move(*quick)};
    StartPicture result{RgbSurface(width, height)};
    // Any other kind of picture: the toolkit's readers.
    const QImage picture =
        QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        result.problem = unreadablePicture(path);
        return result;
    }
    // Only the overlap is copied. A 100 × 50 picture loaded into 80 × 60 fills 80 columns of 50
    // rows, and the last 10 rows stay black.
    const int shownWidth = std::min(width, picture.width());
    const int shownHeight = std::min(height, picture.height());
    // Format_RGB32 rows are the surface's own word layout.
    for (int y = 0; y < shownHeight; ++y)
        result.surface.setRowWords(
            y, {reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)),
                static_cast<std::size_t>(shownWidth)});
    return result;
}

} // namespace dm

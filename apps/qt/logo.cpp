/*
 * Loads the logo bitmap from the resources, places it by the library's rule and draws it with the
 * key pixel's colour keyed out. It also builds the window icon from two resource bitmaps. Each
 * paint loads and keys the bitmap again.
 */
#include "logo.h"

#include <QPainter>
#include <QPixmap>

#include "bitmap.h"

namespace tarnvik::qt {

QImage LoadLogoBitmap() {
    return LoadBitmap(QStringLiteral(":/tarnvik/logo.bmp"));
}

QPoint LogoPosition(QSize outer, QSize logo) {
    const PixelPoint at = LogoTopLeft(outer.width(), outer.height(), logo.width(), logo.height());
    return {at.x, at.y};
}

QImage WithTransparentKey(const QImage& bitmap, QRgb key) {
    QImage keyed = bitmap.convertToFormat(QImage::Format_ARGB32);
    // Format_ARGB32 keeps alpha in the top byte, so the key must carry full alpha to equal the
    // pixels of the converted bitmap.
    const QRgb opaqueKey = key | 0xff000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == opaqueKey) line[x] = 0;  // exact match only
    }
    return keyed;
}

void PaintLogo(QPainter& painter, QSize outer) {
    const QImage bitmap = LoadLogoBitmap();
    // The key colour is read from kTransparentKeyPixel, so a bitmap that does not contain that
    // point draws nothing.
    if (bitmap.isNull() || !bitmap.rect().contains(kTransparentKeyPixel)) return;
    const QRgb key = bitmap.pixel(kTransparentKeyPixel);
    painter.drawImage(LogoPosition(outer, bitmap.size()), WithTransparentKey(bitmap, key));
}

QIcon AppIcon() {
    QIcon icon;
    for (const char* image : {":/tarnvik/icon-32.bmp", ":/tarnvik/icon-16.bmp"})
        icon.addPixmap(QPixmap::fromImage(LoadBitmap(QString::fromLatin1(image))));
    return icon;
}

}  // namespace tarnvik::qt

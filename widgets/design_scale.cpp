#include "widgets/design_scale.h"

#include <QFontMetrics>

namespace kalorium {

QFont DesignFont(QFont font, int pixelSize, const QString& reference, int designWidth) {
    font.setPixelSize(pixelSize);
    font.setStretch(100);
    const int width = QFontMetrics(font).horizontalAdvance(reference);
    if (width <= designWidth) {
        return font;
    }
    // The glyphs' advances are rounded one by one, so a text narrowed to s percent is not
    // exactly that narrow: aim a few percent below the ratio, as every stretch tried costs a
    // font of its own to load, and step further down only if that still does not fit.
    for (int stretch = designWidth * 97 / width; stretch > 50; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(reference) <= designWidth) {
            break;
        }
    }
    return font;
}

QFont MonospacedFont(int pixelSize) {
    // The style hint lets the font matcher put any monospaced font in place of a missing
    // Consolas, without listing every installed family first.
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace kalorium

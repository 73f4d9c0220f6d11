#include "app/design_scale.h"

#include <QFontMetrics>
#include <algorithm>

namespace kalorium {

QFont DesignFont(QFont font, int pixelSize, const QString& reference, int designWidth) {
    font.setPixelSize(pixelSize);
    font.setStretch(100);
    const int width = QFontMetrics(font).horizontalAdvance(reference);
    // The glyphs' advances are rounded one by one, so a narrowed text is not exactly that
    // much narrower: step down from the estimate until the reference fits.
    for (int stretch = designWidth * 100 / std::max(width, 1); width > designWidth && stretch > 50;
         --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(reference) <= designWidth) {
            break;
        }
    }
    return font;
}

}  // namespace kalorium

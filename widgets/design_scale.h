#pragma once

#include <QFont>
#include <QString>

// How the design's pixels reach the screen. The windows are drawn at 120 pixels per inch; one
// design pixel is one Qt device-independent pixel, and fonts are set by pixel size, so Qt's
// high-DPI scaling maps positions, sizes and fonts to the screen together: at a scale factor
// of 2 everything doubles and nothing moves against anything else.
namespace kalorium {

// The font at the design's pixel size. Where the desktop's font is wider than the one the
// layout was drawn with, so that reference would not fit in designWidth pixels, its letters
// are narrowed just enough (QFont::setStretch); they are never widened.
//   DesignFont(font, 17, "Coefficient of linear expansion", 230): 17 pixels high, and the
//   reference at most 230 pixels wide.
QFont DesignFont(QFont font, int pixelSize, const QString& reference, int designWidth);

// "Consolas" where it is installed, else the desktop's monospaced font, at the pixel size.
QFont MonospacedFont(int pixelSize);

}  // namespace kalorium

#pragma once

#include <QIcon>

namespace kalorium {

// The program's own icon, a thermometer beside a flame, as PNGs compiled into the program so
// that the window icon needs no image plugin and no installed file:
//   KaloriumIcon().availableSizes() lists 16x16, 22x22, 24x24, 32x32, 48x48 and 64x64;
//   KaloriumIcon().pixmap(16, 16) is the hand-checked 16-pixel picture.
QIcon KaloriumIcon();

}  // namespace kalorium

#pragma once

#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

// Where a window opens so that all of it is on the screen. Each window has a place it wants
// for its frame (the frame's top-left corner, in the window's coordinates) and is kept on the
// screen from there in one way, by KeepOnScreenWhenShown.
namespace kalorium {

// The top-left corner for a frame of frameSize wanted at wanted: there when the frame fits the
// available area there; otherwise moved left and up just enough; where the frame is wider or
// taller than the area, at the area's left or top edge.
//   PlaceInArea({52, 50}, {1085, 395}, {0, 0, 1366, 768}): (52, 50)
//   PlaceInArea({52, 50}, {1354, 580}, {0, 0, 1366, 768}): (12, 50)
QPoint PlaceInArea(QPoint wanted, QSize frameSize, const QRect& available);

// The frame's size on an area: as it is where it fits, else narrowed or made lower to the
// area's size, but never below minimum, the smallest frame the window allows.
//   FitInArea({1081, 245}, {300, 120}, {800, 600}): (800, 245)
//   FitInArea({1079, 386}, {1079, 386}, {800, 600}): (1079, 386), a window of a fixed size
QSize FitInArea(QSize frameSize, QSize minimum, QSize available);

// The place of a frame that goes beside the owner's frame: below it, left-aligned with it,
// where the area has room for the frame's height below the owner; else to its right,
// top-aligned, where the area has room for the frame's width there; else to its left. Where
// it has room nowhere, below the owner, for PlaceInArea to move up onto the owner just
// enough to keep the frame on the screen. PlaceInArea also keeps the other axis inside.
//   PlaceBeside({52, 50, 1079, 386}, {1081, 245}, {0, 0, 1366, 768}): (52, 436)
//   PlaceBeside({0, 0, 700, 700}, {500, 245}, {0, 0, 1366, 768}): (700, 0)
//   PlaceBeside({0, 50, 1079, 386}, {800, 245}, {0, 0, 800, 600}): (0, 436), moved up to 355
QPoint PlaceBeside(const QRect& owner, QSize frameSize, const QRect& available);

// The place a window wants for a frame of frameSize on the available area.
using WantedPlace = std::function<QPoint(QSize frameSize, const QRect& available)>;

// Opens the window at its wanted place, or as near to it as keeps the whole frame inside the
// available area of the screen it opens on (PlaceInArea); a window that can be resized is
// first made as small as fits that area (FitInArea). The frame is known only once the window
// manager has framed the window, so the place is checked again until a second after the
// window is first exposed; later moves are the user's.
void KeepOnScreenWhenShown(QWidget* window, WantedPlace wanted);
// A window whose wanted place is its design place, wherever the frame and the screen are.
void KeepOnScreenWhenShown(QWidget* window, QPoint designPlace);

// A shown window that is about to grow by grownBy, as its layout grows for wider captions,
// moves left and up just enough that its grown frame stays inside the available area of its
// screen (PlaceInArea); a hidden window is placed when it is shown.
void KeepOnScreenAsItGrows(QWidget* window, QSize grownBy);

}  // namespace kalorium

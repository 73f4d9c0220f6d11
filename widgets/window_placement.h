#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window of a fixed size opens so that all of it is on the screen.
namespace kalorium {

// The top-left corner for a frame of frameSize wanted at wanted: there when the frame fits the
// available area there; otherwise moved left and up just enough; where the frame is wider or
// taller than the area, at the area's left or top edge.
//   PlaceInArea({52, 50}, {1085, 395}, {0, 0, 1366, 768}): (52, 50)
//   PlaceInArea({52, 50}, {1354, 580}, {0, 0, 1366, 768}): (12, 50)
QPoint PlaceInArea(QPoint wanted, QSize frameSize, const QRect& available);

// Opens the window at its design place (the frame's top-left corner, in the window's
// coordinates) or as near to it as keeps the whole frame inside the available area of the
// screen it opens on. The frame is known only once the window manager has framed the window,
// so the place is checked again until a second after the window is first exposed; later moves
// are the user's.
void KeepOnScreenWhenShown(QWidget* window, QPoint designPlace);

}  // namespace kalorium

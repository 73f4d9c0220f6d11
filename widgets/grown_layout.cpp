#include "widgets/grown_layout.h"

#include <algorithm>
#include <map>

namespace kalorium {
namespace {

bool ShareRows(const DesignBox& a, const DesignBox& b) {
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

int WidthOf(const LaidOutControl& control) {
    return std::max(control.design.width, control.neededWidth);
}

// How far right a column must move so that its left neighbour, moved by leftShift, keeps the
// least gap before it.
int ShiftFor(const LaidOutControl& left, int leftShift, int column) {
    return leftShift + WidthOf(left) + kLeastGap - (column - left.design.x);
}

}  // namespace

GrownLayout GrowLayout(std::span<const LaidOutControl> controls, int designWindowWidth) {
    // Column by column from the left, so that each left neighbour's shift is known.
    std::map<int, int> shiftOfColumn;
    for (const LaidOutControl& control : controls) {
        shiftOfColumn.emplace(control.design.x, 0);
    }
    for (auto& [column, shift] : shiftOfColumn) {
        for (const LaidOutControl& right : controls) {
            if (right.design.x != column) {
                continue;
            }
            for (const LaidOutControl& left : controls) {
                if (left.design.x + left.design.width <= column &&
                    ShareRows(left.design, right.design)) {
                    shift =
                        std::max(shift, ShiftFor(left, shiftOfColumn.at(left.design.x), column));
                }
            }
        }
    }

    GrownLayout grown;
    int edgeShift = 0;
    for (const LaidOutControl& control : controls) {
        const int shift = shiftOfColumn.at(control.design.x);
        edgeShift = std::max(edgeShift, ShiftFor(control, shift, designWindowWidth));
        grown.boxes.push_back(
            {control.design.x + shift, control.design.y, WidthOf(control), control.design.height});
    }
    grown.windowWidth = designWindowWidth + edgeShift;
    return grown;
}

}  // namespace kalorium

#include "widgets/grown_layout.h"

#include <algorithm>
#include <map>

namespace kalorium {
namespace {

bool ShareRows(const DesignBox& a, const DesignBox& b) {
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

// How far right the control must start so that its left neighbour's need fits before it.
int ShiftFor(const LaidOutControl& left, int leftShift, int right) {
    return leftShift + left.neededWidth + kLeastGap - (right - left.design.x);
}

}  // namespace

GrownLayout GrowLayout(std::span<const LaidOutControl> controls, int designWindowWidth) {
    // Column by column from the left, so that each left neighbour's shift is known.
    std::map<int, int> shiftOfColumn;
    for (const LaidOutControl& control : controls) {
        shiftOfColumn.emplace(control.design.x, 0);
    }
    int shift = 0;
    for (auto& [column, columnShift] : shiftOfColumn) {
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
        columnShift = shift;
    }

    GrownLayout grown;
    int edgeShift = shift;
    for (const LaidOutControl& control : controls) {
        const int controlShift = shiftOfColumn.at(control.design.x);
        edgeShift = std::max(edgeShift, ShiftFor(control, controlShift, designWindowWidth));
        grown.boxes.push_back({control.design.x + controlShift, control.design.y,
                               std::max(control.design.width, control.neededWidth),
                               control.design.height});
    }
    grown.windowWidth = designWindowWidth + edgeShift;
    return grown;
}

}  // namespace kalorium

#include "widgets/grown_layout.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace kalorium {
namespace {

bool ShareRows(const DesignBox& a, const DesignBox& b) {
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

int WidthOf(const LaidOutControl& control) {
    return std::max(control.design.width, control.neededWidth);
}

// Where left's right edge ends, and its gap, with left's column at leftColumnAt.
int EndOf(const LaidOutControl& left, int leftColumnAt) {
    return leftColumnAt + WidthOf(left) + kLeastGap;
}

// True where right stands on left's right in the design and shares rows with it.
bool StandsRightOf(const LaidOutControl& right, const LaidOutControl& left) {
    return left.design.x + left.design.width <= right.design.x &&
           ShareRows(left.design, right.design);
}

// Column (design left edge) -> where it stands.
using Columns = std::map<int, int>;

// From the left, each column as far left as its lower bound and its left neighbours allow.
Columns PackFromTheLeft(std::span<const LaidOutControl> controls, Columns lowerBounds) {
    for (auto& [column, at] : lowerBounds) {
        for (const LaidOutControl& right : controls) {
            if (right.design.x != column) {
                continue;
            }
            for (const LaidOutControl& left : controls) {
                if (StandsRightOf(right, left)) {
                    at = std::max(at, EndOf(left, lowerBounds.at(left.design.x)));
                }
            }
        }
    }
    return lowerBounds;
}

// From the right, each column as far right as its controls still end before edge and before
// their right neighbours.
Columns PackFromTheRight(std::span<const LaidOutControl> controls, const Columns& columns,
                         int edge) {
    Columns latest;
    for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
        int at = it->second;
        for (const LaidOutControl& left : controls) {
            if (left.design.x != it->first) {
                continue;
            }
            at = std::min(at, edge - WidthOf(left) - kLeastGap);
            for (const LaidOutControl& right : controls) {
                if (StandsRightOf(right, left)) {
                    at = std::min(at, latest.at(right.design.x) - WidthOf(left) - kLeastGap);
                }
            }
        }
        latest[it->first] = at;
    }
    return latest;
}

int EdgeOf(std::span<const LaidOutControl> controls, const Columns& columns, int designEdge) {
    int edge = designEdge;
    for (const LaidOutControl& control : controls) {
        edge = std::max(edge, EndOf(control, columns.at(control.design.x)));
    }
    return edge;
}

}  // namespace

GrownLayout GrowLayout(std::span<const LaidOutControl> controls, int designWindowWidth,
                       int widestWindowWidth) {
    Columns design;
    for (const LaidOutControl& control : controls) {
        design.emplace(control.design.x, control.design.x);
    }
    Columns columns = PackFromTheLeft(controls, design);
    int width = EdgeOf(controls, columns, designWindowWidth);
    if (width > widestWindowWidth && !columns.empty()) {
        // Too wide: the columns that can move left of their design places, into the room on
        // their left, do so as far as keeps the window at its widest; the leftmost column
        // keeps the design's margin.
        const Columns latest = PackFromTheRight(controls, columns, widestWindowWidth);
        const int margin = columns.begin()->first;
        Columns lowerBounds;
        for (const auto& column : columns | std::views::keys) {
            lowerBounds[column] = std::max(margin, latest.at(column));
        }
        columns = PackFromTheLeft(controls, lowerBounds);
        width = EdgeOf(controls, columns, widestWindowWidth);
    }

    GrownLayout grown;
    for (const LaidOutControl& control : controls) {
        grown.boxes.push_back({columns.at(control.design.x), control.design.y, WidthOf(control),
                               control.design.height});
    }
    grown.windowWidth = width;
    return grown;
}

}  // namespace kalorium

#pragma once

#include <span>
#include <vector>

// How a fixed design layout grows where its captions need more room than the design gave them,
// as under a language with longer words. The controls stand in columns, one for each distinct
// left edge of the design: a column moves right just as far as the widest need to its left in
// any row asks, and every column further right moves at least as far, so that controls aligned
// in the design stay aligned. The window's right edge is one more column. A control needs
// kLeastGap pixels free before the next control on its right that shares its rows (and before
// the window's edge); where the design already leaves that much, nothing moves. Pure arithmetic
// in design pixels: the window code measures the texts and applies the answer.
namespace kalorium {

// The fewest pixels between a caption and the next control on its right.
inline constexpr int kLeastGap = 4;

struct DesignBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DesignBox&, const DesignBox&) = default;
};

struct LaidOutControl {
    DesignBox design;
    int neededWidth = 0;  // what its caption or content takes; a field's own design width
};

struct GrownLayout {
    // In the order of the controls: each moved right by its column's shift, as wide as its
    // design or its need, whichever is wider.
    std::vector<DesignBox> boxes;
    int windowWidth = 0;
};

//   GrowLayout({{{10, 108, 110, 23}, 60}, {{127, 104, 80, 31}, 80}}, 1077): nothing moves, 1077.
//   GrowLayout({{{10, 108, 110, 23}, 130}, {{127, 104, 80, 31}, 80}}, 1077): the field moves to
//   144 (10 + 130 + 4), and the window is 1094 wide.
GrownLayout GrowLayout(std::span<const LaidOutControl> controls, int designWindowWidth);

}  // namespace kalorium

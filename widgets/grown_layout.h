#pragma once

#include <span>
#include <vector>

// How a fixed design layout grows where its captions need more room than the design gave them,
// as under a language with longer words. The controls stand in columns, one for each distinct
// left edge of the design, and the controls of a column move together, so that controls aligned
// in the design stay aligned. A control keeps kLeastGap pixels free before each control on its
// right that shares rows with it, and before the window's right edge, which is one more column.
// Going from the left, a column moves right just as far as that asks of the controls on its
// left as they have moved: the room the design leaves is taken up first, so that a move passes
// on along a row only where it is larger than the room, and where nothing needs more than its
// room nothing moves. The window widens only by what reaches past its edge. Where that would
// make it wider than its widest, the columns that have room on their left move left of their
// design places, into that room, as far as keeps the window at its widest (the leftmost column
// keeps the design's margin). Pure arithmetic in design pixels: the window code measures the
// texts and applies the answer.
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
    // In the order of the controls: each moved right with its column, as wide as its design
    // or its need, whichever is wider.
    std::vector<DesignBox> boxes;
    int windowWidth = 0;  // above widestWindowWidth only where even the room does not suffice
};

//   GrowLayout({{{10, 108, 110, 23}, 60}, {{127, 104, 80, 31}, 80}}, 1077, 1086): nothing
//   moves, 1077.
//   GrowLayout({{{10, 108, 110, 23}, 130}, {{127, 104, 80, 31}, 80}}, 1077, 1086): the caption
//   is 130 wide, the field moves to 144 (10 + 130 + 4), and the window stays 1077 wide.
GrownLayout GrowLayout(std::span<const LaidOutControl> controls, int designWindowWidth,
                       int widestWindowWidth);

}  // namespace kalorium

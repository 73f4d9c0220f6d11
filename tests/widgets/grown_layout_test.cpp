/*
 * Checks how GrowLayout makes room for controls that need more width than their design gives them.
 * The first test compares exact boxes and window widths for a table of small layouts; the second
 * checks general rules on one crowded layout. Both pass controls in a fixed order and expect the
 * grown boxes in that same order. The expected numbers fit a kLeastGap of 4 pixels.
 */
#include "widgets/grown_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kalorium {

// Readable failure messages for boxes.
static void PrintTo(const DesignBox& box, std::ostream* out) {
    *out << box.x << "," << box.y << " " << box.width << "x" << box.height;
}

namespace {

// A row of the main window's design: a caption, its field and a second caption and field.
constexpr DesignBox kCaption{10, 108, 110, 23};
constexpr DesignBox kField{127, 104, 80, 31};
// kField ends at 127 + 80 = 207, 41 pixels before this caption. Less the gap of 4, the field can
// move 37 pixels before the caption has to move as well.
constexpr DesignBox kCaption2{248, 108, 110, 23};
// kCaption2 ends at 358, so beyond the gap there are 3 pixels of room here: a caption moved by 13
// moves this field by 10.
constexpr DesignBox kField2{365, 104, 80, 31};
// A row below it, whose field stands in the first row's field's column.
constexpr DesignBox kLowerCaption{10, 218, 62, 23};
constexpr DesignBox kLowerField{127, 214, 260, 31};
// A caption alone in its row, with nothing on its right.
constexpr DesignBox kHeading{10, 56, 89, 23};
constexpr int kWidth = 1077;
// The width the window should stay within, not a hard limit: where the needs do not fit, the
// expected window is wider, as in the case that ends at 1036 + 50 + 4 = 1090.
constexpr int kWidest = 1086;

// The box shifted right by that many pixels; a width of 0 keeps the design's width.
DesignBox Moved(DesignBox box, int by, int width = 0) {
    box.x += by;
    box.width = width > 0 ? width : box.width;
    return box;
}

// One layout and its expected result. The number beside each control's design box is the width it
// needs, and boxes lists the grown boxes in the order of controls.
struct GrowCase {
    const char* name;
    std::vector<LaidOutControl> controls;
    std::vector<DesignBox> boxes;
    int windowWidth;
};

// A control starts no earlier than the end of the one on its left plus the gap, and keeps its
// design width where it needs less. For the move passed along the row: 10 + 163 + 4 puts the field
// at 177, 50 further; 177 + 80 + 4 puts the second caption at 261, 13 further; its 110 pixels, not
// the 100 needed, put the last field at 375. For the columns that move left: 1040 + 50 + 4 = 1094
// exceeds 1086, so the unit goes back to 1032 and the field to 938, still clear of the caption's
// end at 916.
const GrowCase kGrowCases[] = {
    {"captions within the design's room move nothing",
     {{kCaption, 90}, {kField, 80}, {kCaption2, 100}, {kField2, 80}},
     {kCaption, kField, kCaption2, kField2},
     kWidth},
    {"a caption up to the least gap before its field moves nothing",
     {{kCaption, 113}, {kField, 80}},
     {Moved(kCaption, 0, 113), kField},
     kWidth},
    {"a caption one pixel wider moves its field by one, into the room after it",
     {{kCaption, 114}, {kField, 80}, {kCaption2, 100}, {kField2, 80}},
     {Moved(kCaption, 0, 114), Moved(kField, 1), kCaption2, kField2},
     kWidth},
    {"the second caption moves only what stands on its right",
     {{kCaption, 90}, {kField, 80}, {kCaption2, 130}, {kField2, 80}},
     {kCaption, kField, Moved(kCaption2, 0, 130), Moved(kField2, 17)},
     kWidth},
    {"a move larger than the room passes on along the row",
     {{kCaption, 163}, {kField, 80}, {kCaption2, 100}, {kField2, 80}},
     {Moved(kCaption, 0, 163), Moved(kField, 50), Moved(kCaption2, 13), Moved(kField2, 10)},
     kWidth},
    {"a column moves in every row, so that aligned fields stay aligned",
     {{kCaption, 90}, {kField, 80}, {kLowerCaption, 140}, {kLowerField, 260}},
     {kCaption, Moved(kField, 27), Moved(kLowerCaption, 0, 140), Moved(kLowerField, 27)},
     kWidth},
    {"of two rows the wider need counts",
     {{kCaption, 130}, {kField, 80}, {kLowerCaption, 120}, {kLowerField, 260}},
     {Moved(kCaption, 0, 130), Moved(kField, 17), Moved(kLowerCaption, 0, 120),
      Moved(kLowerField, 17)},
     kWidth},
    {"a move that reaches the window's edge widens the window just enough",
     {{{766, 218, 128, 23}, 200}, {{942, 214, 90, 31}, 90}, {{1040, 218, 30, 23}, 30}},
     {{766, 218, 200, 23}, {970, 214, 90, 31}, {1064, 218, 30, 23}},
     1064 + 30 + kLeastGap},
    {"a caption alone in its rows pushes nothing on another row",
     {{kHeading, 300}, {kCaption, 90}, {kField, 80}},
     {Moved(kHeading, 0, 300), kCaption, kField},
     kWidth},
    {"a caption that runs to the window's edge widens the window",
     {{kHeading, 1200}},
     {Moved(kHeading, 0, 1200)},
     10 + 1200 + kLeastGap},
    {"a field as wide as its design at the window's edge leaves it",
     {{{942, 214, 90, 31}, 90}, {{1040, 218, 30, 23}, 30}},
     {{942, 214, 90, 31}, {1040, 218, 30, 23}},
     kWidth},
    {"a unit wider than the room before the edge widens the window just enough",
     {{{942, 214, 90, 31}, 90}, {{1040, 218, 30, 23}, 40}},
     {{942, 214, 90, 31}, {1040, 218, 40, 23}},
     1040 + 40 + kLeastGap},
    {"too wide for its widest, the window has its columns move left into their room",
     {{{766, 218, 128, 23}, 150}, {{942, 214, 90, 31}, 90}, {{1040, 218, 30, 23}, 50}},
     {{766, 218, 150, 23}, {938, 214, 90, 31}, {1032, 218, 50, 23}},
     kWidest},
    {"where even the room does not suffice, the window is as narrow as the needs allow",
     {{{766, 218, 128, 23}, 172}, {{942, 214, 90, 31}, 90}, {{1040, 218, 30, 23}, 50}},
     {{766, 218, 172, 23}, {942, 214, 90, 31}, {1036, 218, 50, 23}},
     1036 + 50 + kLeastGap},
    {"no control is no layout to grow", {}, {}, kWidth},
};

// The trace names the case in a failure, as all of them run in one test.
TEST(GrowLayout, MovesColumnsJustEnoughForEachNeed) {
    for (const GrowCase& c : kGrowCases) {
        SCOPED_TRACE(c.name);
        const GrownLayout grown = GrowLayout(c.controls, kWidth, kWidest);
        EXPECT_EQ(grown.boxes, c.boxes);
        EXPECT_EQ(grown.windowWidth, c.windowWidth);
    }
}

// Whatever the needs and however wide the window may grow, no two controls that did not overlap
// in the design overlap once grown, and each keeps at least its need.
TEST(GrowLayout, NothingOverlapsAndEveryNeedFits) {
    // No two of these boxes overlap in the design. The pair check below relies on that, as it does
    // not look at the design again; keep it so when adding a control.
    const std::vector<LaidOutControl> controls = {
        {kHeading, 400},
        {kCaption, 300},
        {kField, 80},
        {kCaption2, 250},
        {kField2, 80},
        {kLowerCaption, 200},
        {kLowerField, 260},
        {{485, 218, 53, 23}, 180},
        {{592, 214, 80, 31}, 80},
        {{766, 104, 304, 85}, 420},
    };
    // The five controls of the first row alone need 300 + 80 + 250 + 80 + 420 = 1130 pixels, more
    // than kWidest, so one pass has a window that must outgrow its widest and the other has far
    // more to grow into.
    for (const int widest : {kWidest, 2000}) {
        SCOPED_TRACE(widest);
        const GrownLayout grown = GrowLayout(controls, kWidth, widest);
        // Ends the test on a wrong count, since the loops index the boxes by the controls'
        // positions.
        ASSERT_EQ(grown.boxes.size(), controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DesignBox& a = grown.boxes[i];
            EXPECT_GE(a.width, controls[i].neededWidth);
            // The gap is also due between a control and the window's right edge.
            EXPECT_LE(a.x + a.width + kLeastGap, grown.windowWidth);
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const DesignBox& b = grown.boxes[j];
                // Edges that merely touch do not count as overlap: a box ending at 131 and one
                // starting at 131 share no row.
                const bool rowsShared = a.y < b.y + b.height && b.y < a.y + a.height;
                const bool columnsShared = a.x < b.x + b.width && b.x < a.x + a.width;
                EXPECT_FALSE(rowsShared && columnsShared) << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace kalorium

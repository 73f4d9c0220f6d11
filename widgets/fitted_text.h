#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QComboBox;
class QHeaderView;
class QLineEdit;
class QTableWidget;

// Values the program writes are drawn whole, never scrolled or cut into another number: the
// font shrinks until the text fits the place it is drawn in, down to kSmallestFontPixels; a
// text that still does not fit is drawn cut with "…" and is shown whole in its tool tip (the
// control's text stays the whole value, which is also what assistive technology reads).
namespace kalorium {

inline constexpr int kSmallestFontPixels = 9;

struct FittedText {
    QFont font;
    QString drawn;  // the text itself, or cut with "…" when even the smallest font is too wide
    bool whole = true;
};

// The largest font, at most base's pixel size, in which text is at most width pixels wide.
//   FitText(17-pixel font, "11400000.00", 80): a smaller font and the whole text.
//   FitText(17-pixel font, a 300-digit number, 80): 9 pixels, cut with "…", whole false.
FittedText FitText(const QFont& base, const QString& text, int width);

// The width a line edit draws its text in.
int TextWidthOf(const QLineEdit* field);

// From now on the field draws every text whole while it is read-only; while it is editable it
// behaves as any line edit does. Call once per field.
void DrawWhileReadOnly(QLineEdit* field);

// Whether the field, read-only and drawn so, shows its whole text rather than one cut with "…".
bool ShowsWholeText(const QLineEdit* field);

// The width of a header section that draws title whole: the header cuts a title with "…"
// where it is wider than the section less the style's margins.
int HeaderSectionWidthFor(const QHeaderView* header, const QString& title);

// The width at which the list's field, which shows the chosen item, draws each of items whole:
// the list's frame and arrow as they are now, plus the widest item.
int ListWidthFor(const QComboBox* list, const QStringList& items);

// Every cell of the table draws its text whole (the header is not touched).
void DrawCellsWhole(QTableWidget* table);

}  // namespace kalorium

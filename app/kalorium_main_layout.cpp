// The main window's design geometry: its fonts at the design's pixel sizes, and how its
// columns grow where a translation's captions need more room (widgets/grown_layout.h).
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <algorithm>

#include "app/custom_entry.h"
#include "app/kalorium_main.h"
#include "widgets/control_state.h"
#include "widgets/design_scale.h"
#include "widgets/fitted_text.h"
#include "widgets/grown_layout.h"
#include "widgets/window_placement.h"

using namespace kalorium;

namespace {

// The design's numbers, in design pixels. The window's font is narrowed where the widest
// caption would not fit its design width; a cell of the scales table holds the widest value
// it shows, ten characters in a column of 100 pixels less the cell's margins.
constexpr int kFontPixels = 17;
constexpr int kHeadingFontPixels = 20;
constexpr char kDesignHeading[] = "Some simple calculations, concerning temperature and heat.";
constexpr char kWidestCaption[] = "Coefficient of linear expansion";
constexpr int kWidestCaptionWidth = 230;
constexpr char kWidestGridValue[] = "-000000.00";
constexpr int kGridCellTextWidth = 92;
constexpr QSize kDesignClientSize{1077, 340};
// A grown window still fits a 1366 x 768 screen at scale 1.25, which holds 1092 design pixels
// across, with a window manager's frame of up to 3 design pixels on either side.
constexpr int kWidestClientWidth = 1086;

}  // namespace

QFont TfKalorium::DesignWindowFont(const QFont& base) {
    return DesignFont(base, kFontPixels, QString::fromLatin1(kWidestCaption), kWidestCaptionWidth);
}

void TfKalorium::ApplyDesignScale() {
    // The places the form gives, before any caption resizes its label; the heading keeps its
    // centred place and its narrowed font, and takes no part in the growing.
    for (QWidget* control :
         centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control != StaticText1) {
            designBoxes_.push_back({control, control->geometry()});
        }
    }
    for (int column = 0; column < sgScale->columnCount(); ++column) {
        designColumnWidths_.push_back(sgScale->columnWidth(column));
    }

    // The style sets the fonts when it polishes the window: measure what will be drawn.
    ensurePolished();
    // The heading's letters are narrowed as the design's heading needs on this desktop; a
    // longer heading widens about its centre, as far as the margin of the captions below it,
    // before its letters are narrowed further.
    const QRect heading = StaticText1->geometry();
    const QFont headingFont = DesignFont(StaticText1->font(), kHeadingFontPixels,
                                         QString::fromUtf8(kDesignHeading), heading.width());
    const int centre = heading.x() + heading.width() / 2;
    const int margin = laCalculation->x();
    const int halfRoom = std::min(centre - margin, kDesignClientSize.width() - margin - centre);
    const int needed = QFontMetrics(headingFont).horizontalAdvance(StaticText1->text());
    const int headingWidth = std::clamp(needed, heading.width(), 2 * halfRoom);
    StaticText1->setGeometry(heading.x() - (headingWidth - heading.width()) / 2, heading.y(),
                             headingWidth, heading.height());
    StaticText1->setFont(needed <= headingWidth ? headingFont
                                                : DesignFont(headingFont, kHeadingFontPixels,
                                                             StaticText1->text(), headingWidth));
    // Labels size themselves to their captions.
    for (QLabel* label : centralWidget()->findChildren<QLabel*>()) {
        if (label != StaticText1) {
            SetCaption(label, label->text());
        }
    }

    // Any monospaced font may stand in where Consolas is missing.
    const QFont gridFont = DesignFont(MonospacedFont(kFontPixels), kFontPixels,
                                      QString::fromLatin1(kWidestGridValue), kGridCellTextWidth);
    // The title row and the two rows share the grid's 85 pixels less its frame.
    const int rowHeight = (sgScale->height() - 2 * sgScale->frameWidth()) / 3;
    sgScale->setFont(gridFont);
    sgScale->horizontalHeader()->setFont(gridFont);
    sgScale->horizontalHeader()->setFixedHeight(rowHeight);
    sgScale->verticalHeader()->setMinimumSectionSize(rowHeight);
    sgScale->verticalHeader()->setDefaultSectionSize(rowHeight);
    sgScale->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgScale->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Nothing is anchored: the client area has the size the layout computes and the window
    // cannot be resized, which also leaves the title bar without a maximise button.
    centralWidget()->setFixedSize(kDesignClientSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    GrowToCaptions();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void TfKalorium::MoveInDesign(QWidget* control, int designLeft) {
    for (auto& [designed, box] : designBoxes_) {
        if (designed == control) {
            box.moveLeft(designLeft);
        }
    }
}

int TfKalorium::NeededWidth(QWidget* control, const QRect& design) const {
    if (qobject_cast<QLabel*>(control) != nullptr ||
        qobject_cast<QAbstractButton*>(control) != nullptr) {
        return control->sizeHint().width();
    }
    if (const auto* list = qobject_cast<QComboBox*>(control)) {
        // The window's own items; the material names are the data file's.
        QStringList worded;
        for (int i = 0; i < list->count(); ++i) {
            if (list != cobMaterial || IsCustomEntry(list, i)) {
                worded << list->itemText(i);
            }
        }
        return std::max(design.width(), ListWidthFor(list, worded));
    }
    if (control == sgScale) {
        int width = design.width();
        for (int column = 0; column < sgScale->columnCount(); ++column) {
            width += std::max(0, TitleColumnWidth(column) - designColumnWidths_[column]);
        }
        return width;
    }
    return design.width();
}

int TfKalorium::TitleColumnWidth(int column) const {
    const QHeaderView* header = sgScale->horizontalHeader();
    return std::max(designColumnWidths_[column],
                    HeaderSectionWidthFor(header, sgScale->horizontalHeaderItem(column)->text()));
}

void TfKalorium::GrowToCaptions() {
    std::vector<std::pair<QWidget*, QRect>> shown;
    std::vector<LaidOutControl> controls;
    for (const auto& [control, design] : designBoxes_) {
        if (control->isVisibleTo(this)) {
            shown.emplace_back(control, design);
            controls.push_back({{design.x(), design.y(), design.width(), design.height()},
                                NeededWidth(control, design)});
        }
    }
    const GrownLayout grown = GrowLayout(controls, kDesignClientSize.width(), kWidestClientWidth);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QWidget* control = shown[i].first;
        const DesignBox& box = grown.boxes[i];
        control->move(box.x, box.y);
        // A label keeps the width of its caption; a button and the table take the grown width.
        if (qobject_cast<QLabel*>(control) == nullptr) {
            control->resize(box.width, control->height());
        }
    }
    // The titles have the sections' fixed size, so that the header need not measure them: it
    // measures in a bold font, which it would load only for that.
    const int rowHeight = sgScale->horizontalHeader()->minimumHeight();
    for (int column = 0; column < sgScale->columnCount(); ++column) {
        const int width = TitleColumnWidth(column);
        sgScale->setColumnWidth(column, width);
        sgScale->horizontalHeaderItem(column)->setSizeHint(QSize(width, rowHeight));
    }
    if (const int grownBy = grown.windowWidth - centralWidget()->width(); grownBy != 0) {
        KeepOnScreenAsItGrows(this, QSize(grownBy, 0));
        centralWidget()->setFixedSize(grown.windowWidth, kDesignClientSize.height());
    }
    layout()->activate();
}

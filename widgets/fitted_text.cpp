#include "widgets/fitted_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <algorithm>

namespace kalorium {
namespace {

// QLineEdit keeps this many pixels free on either side of its text, and draws a text without
// scrolling only while it is at least one pixel narrower than that room.
constexpr int kLineEditMargin = 2;
// QFontMetrics rounds each advance; the line edit measures the laid-out line.
constexpr int kRoundingSlack = 1;

int PixelSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QStyleOptionFrame FrameOption(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
    return option;
}

QRect TextRectOf(const QLineEdit* field) {
    const QStyleOptionFrame option = FrameOption(field);
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    return contents.adjusted(margins.left() + kLineEditMargin, margins.top(),
                             -margins.right() - kLineEditMargin, -margins.bottom());
}

// The font and text a field draws while read-only: fitted from the font of the window it
// stands in, as a field that set no font of its own would draw it.
FittedText FieldFit(const QLineEdit* field) {
    const QFont base = field->parentWidget() != nullptr ? field->parentWidget()->font() : QFont();
    return FitText(base, field->text(), TextWidthOf(field));
}

// Fits a read-only field's font to its text, and draws the text cut where even the smallest
// font is too wide, where the line edit itself would scroll and show only the end.
class WholeFieldText : public QObject {
public:
    explicit WholeFieldText(QLineEdit* field) : QObject(field), field_(field) {
        connect(field, &QLineEdit::textChanged, this, [this] { Refit(); });
        Refit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_) {
            switch (event->type()) {
                case QEvent::ReadOnlyChange:
                case QEvent::Resize:
                case QEvent::StyleChange:
                    Refit();
                    break;
                case QEvent::Paint:
                    if (!fit_.whole) {
                        PaintCut();
                        return true;
                    }
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Refit() {
        const bool fitting = field_->isReadOnly() && !field_->text().isEmpty();
        fit_ = fitting ? FieldFit(field_) : FittedText{};
        if (fitting) {
            if (field_->font() != fit_.font) {
                field_->setFont(fit_.font);
            }
        } else if (field_->testAttribute(Qt::WA_SetFont)) {
            // A font that sets nothing lets the field inherit the window's again.
            field_->setFont(QFont());
        }
        const QString tip = fit_.whole ? QString() : field_->text();
        if (field_->toolTip() != tip && (tipSet_ || !tip.isEmpty())) {
            field_->setToolTip(tip);
            tipSet_ = !tip.isEmpty();
        }
        field_->update();
    }

    void PaintCut() {
        QPainter painter(field_);
        const QStyleOptionFrame option = FrameOption(field_);
        field_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, field_);
        painter.setFont(fit_.font);
        painter.setPen(field_->palette().color(QPalette::Text));
        painter.drawText(TextRectOf(field_), static_cast<int>(field_->alignment()), fit_.drawn);
    }

    QLineEdit* field_;
    FittedText fit_;
    bool tipSet_ = false;
};

int CellTextWidth(int cellWidth, const QWidget* view) {
    // The grid line takes a pixel of each cell, the style a margin on either side of the text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return cellWidth - 1 - 2 * margin - kRoundingSlack;
}

class WholeCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!FitText(option.font, text, CellTextWidth(option.rect.width(), view)).whole) {
                QToolTip::showText(event->globalPos(), text, view, option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const FittedText fit = FitText(option->font, option->text,
                                       CellTextWidth(option->rect.width(), option->widget));
        option->font = fit.font;
        option->fontMetrics = QFontMetrics(fit.font);
        option->text = fit.drawn;
        option->textElideMode = Qt::ElideNone;
    }
};

}  // namespace

FittedText FitText(const QFont& base, const QString& text, int width) {
    QFont font = base;
    for (int pixels = PixelSizeOf(base); pixels >= kSmallestFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) {
            return {font, text, true};
        }
    }
    font.setPixelSize(kSmallestFontPixels);
    // The leading digits stay; "…" shows that the number goes on.
    return {font, QFontMetrics(font).elidedText(text, Qt::ElideRight, width), false};
}

int TextWidthOf(const QLineEdit* field) {
    return TextRectOf(field).width() - 1 - kRoundingSlack;
}

int HeaderSectionWidthFor(const QHeaderView* header, const QString& title) {
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return QFontMetrics(header->font()).horizontalAdvance(title) + 2 * margin + kRoundingSlack;
}

int ListWidthFor(const QComboBox* list, const QStringList& items) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const int room =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width();
    int widest = 0;
    for (const QString& item : items) {
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(item));
    }
    return list->width() - room + widest;
}

void DrawWhileReadOnly(QLineEdit* field) {
    field->installEventFilter(new WholeFieldText(field));
}

bool ShowsWholeText(const QLineEdit* field) {
    return FieldFit(field).whole;
}

void DrawCellsWhole(QTableWidget* table) {
    table->setItemDelegate(new WholeCellDelegate(table));
}

}  // namespace kalorium

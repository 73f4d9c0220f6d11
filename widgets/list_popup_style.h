#pragma once

#include <QProxyStyle>

// The style of a drop-down list that may hold very many items. While it holds at most
// kMenuPopupLimit items it opens as the window's style opens every list (in Fusion a menu
// laid over the field, as tall as its items); a longer list opens below the field with a
// scroll bar, since the menu form measures the height and the text width of every item each
// time it opens.
class LongListStyle final : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int kMenuPopupLimit = 1000;

    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

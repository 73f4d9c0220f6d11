/*
 * Chooses a combo box's popup form from its item count at the time of asking.
 */
#include "widgets/list_popup_style.h"

#include <QComboBox>

int LongListStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) {
        const auto* list = qobject_cast<const QComboBox*>(widget);
        // 1000 items still get the base style's answer; 1001 get 0.
        if (list != nullptr && list->count() > kMenuPopupLimit) {
            return 0;
        }
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

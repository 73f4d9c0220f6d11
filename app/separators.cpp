/*
 * Sets the shared DecimalSeparator and ThousandsSeparator from a given locale or, through
 * LoadSeparators, from the system's.
 */
#include "app/separators.h"

#include "core/number_text.h"

namespace kalorium {

void LoadSeparatorsFrom(const QLocale& locale) {
    DecimalSeparator = SeparatorFromLocale(locale.decimalPoint().toStdString(), '.');
    ThousandsSeparator = SeparatorFromLocale(locale.groupSeparator().toStdString(), ',');
}

}  // namespace kalorium

void LoadSeparators() {
    kalorium::LoadSeparatorsFrom(QLocale::system());
}

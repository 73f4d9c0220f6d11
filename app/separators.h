#pragma once

#include <QLocale>

// The decimal and thousands separators of core/number_text, from the user's locale.

// Reads QLocale::system(); runs before the first window is created and again whenever the
// desktop announces a change of its settings (QEvent::LocaleChange).
void LoadSeparators();

namespace kalorium {

// The separators of one locale: QLocale(QLocale::German) -> DecimalSeparator ',' and
// ThousandsSeparator '.'; QLocale::c() -> '.' and ','.
void LoadSeparatorsFrom(const QLocale& locale);

}  // namespace kalorium

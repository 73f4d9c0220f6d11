/*
 * Defines btCalc's click handler, whose empty body leaves everything unchanged.
 */
#include "app/kalorium_main.h"

void TfKalorium::btCalcClick() {}

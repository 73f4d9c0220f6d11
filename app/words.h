#pragma once

#include <QString>

#include "materials/material_phase.h"
#include "modes/calc_mode.h"
#include "modes/calculation.h"
#include "modes/mode_layout.h"
#include "modes/text_ids.h"

// The words of the main window for what modes and materials name by id, each one a literal
// through Qt's translation functions, so that a translation finds them all here; values go in
// at "%1" and "%2", never as pieces pasted in a fixed order. Without a translation the texts
// are the English ones:
//   Word(TextId::TransferTitle) == "Heat transfer"
//   CaptionText({Constant, SpecificHeatCaption, Joule}) == "Specific Heat (J/kg·°C)"
namespace kalorium {

QString Word(TextId text);
QString Word(HeatUnit unit);
QString Word(PhaseWord phase);

QString CaptionText(const Caption& caption);

// The text of the "Data error" box:
//   missing MassField -> "Invalid or missing value for mass!"
//   message SpecificHeatLimitMessage, 128, 4186
//     -> "Specific heat is supposed to be between 128 and 4186!"
QString DataErrorText(const CalcFailure& failure);

// "Phase of water at actual t° = solid (ice)", "Phase of material at actual t° = unknown";
// without a phase word the text ends after "= ".
QString PhaseText(const PhaseLabel& label);

// The title of the command's boxes: the data-error report and the hot and cold warning.
QString DataErrorTitle();
// The warning shown before hot and cold are exchanged in heat conduction.
QString HotColdWarning();
// The last item of the material list and of the object list: "--custom--".
QString CustomItemText();

}  // namespace kalorium

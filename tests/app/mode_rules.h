#pragma once

#include <array>
#include <vector>

#include "modes/calc_mode.h"
#include "tests/one_per_mode.h"

// What each calculation mode shows, as the window tests check it: the menu command and the
// title of each mode, and the groups of controls with the modes that show them. Indexed by
// the mode's number, iCalc.
namespace kalorium::testing {

inline constexpr std::array<const char*, 6> kModeCommands{"mCalcScales",     "mCalcExpansion",
                                                          "mCalcTransfer",   "mCalcPhases",
                                                          "mCalcConduction", "mCalcRadiation"};
inline constexpr std::array<const char*, 6> kModeTitles{"Temperature scales.", "Thermal expansion.",
                                                        "Heat transfer.",      "Phase changes.",
                                                        "Heat conduction.",    "Heat radiation."};
static_assert(kModeCommands.size() == kModeCount, "a command and a title for each mode");

struct GroupRule {
    const char* name;
    std::vector<const char*> controls;
    std::array<bool, kModeCount> shown;  // in the order of CalcMode
};

inline const std::vector<GroupRule> kGroupRules = {
    {"second_temperature",
     {"laTemperature2", "edTemperature2"},
     OnePerMode<bool>({1, 1, 1, 0, 1, 1})},
    {"choice", {"rbSelect1", "rbSelect2"}, OnePerMode<bool>({0, 1, 0, 1, 0, 0})},
    {"material", {"laMaterial", "cobMaterial"}, OnePerMode<bool>({0, 1, 1, 1, 1, 0})},
    {"object", {"laObject", "cobObject"}, OnePerMode<bool>({0, 0, 0, 0, 0, 1})},
    {"quantity", {"laQuantity", "edQuantity", "laUQuantity"}, OnePerMode<bool>({0, 1, 1, 1, 1, 1})},
    {"thickness",
     {"laQuantity2", "edQuantity2", "laUQuantity2"},
     OnePerMode<bool>({0, 0, 0, 0, 1, 0})},
    {"constant", {"laConstant", "edConstant"}, OnePerMode<bool>({0, 1, 1, 1, 1, 1})},
    {"second_constant",
     {"laConstant2", "edConstant2", "laUConstant2", "laPhase"},
     OnePerMode<bool>({0, 0, 0, 1, 0, 0})},
    {"result",
     {"laCalcResult", "edCalcResult", "laUCalcResult"},
     OnePerMode<bool>({0, 1, 1, 1, 1, 1})},
    {"never_hidden",
     {"StaticText1", "laCalculation", "laTemperature", "edTemperature", "laScale", "cobScales",
      "sgScale", "btCalc"},
     OnePerMode<bool>({1, 1, 1, 1, 1, 1})},
};

}  // namespace kalorium::testing

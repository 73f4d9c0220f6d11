/*
 * Lists ways to bring up the program's message boxes, each with a name, the steps that cause it
 * and a piece of its text. Most steps start the program with a chosen materials file and then
 * drive its widgets by object name; the arithmetic errors go straight to ReportError. Nothing runs
 * while the list is built, only when a caller invokes an entry's steps.
 */
#include "tests/app/message_box_triggers.h"

#include <QComboBox>
#include <filesystem>

#include "core/checked_math.h"
#include "widgets/error_report.h"

namespace kalorium::testing {

std::vector<MessageBoxTriggers::BoxTrigger> MessageBoxTriggers::EveryBox() {
    // Each box's steps start afresh: no windows, no data file, no box yet.
    const auto afresh = [this](std::function<void()> steps) {
        // The closure keeps its own copy of the steps but only a pointer to this object, so the
        // object has to outlive the returned list.
        return [this, steps] {
            windows_.reset();
            // The path is relative to the working directory. A file that is already absent is no
            // error for remove.
            std::filesystem::remove("materials.txt");
            boxes.clear();
            steps();
        };
    };
    return {
        {"missing file", afresh([this] { Start(std::nullopt); }), "cannot be read"},
        {"corrupt file", afresh([this] {
             Start(FixtureFile() + MaterialLine("Broken", 'S', {"", "", "1.5   "}) + "\n");
         }),
         "corrupted"},
        {"text that is not a number", afresh([this] {
             Start(FixtureFile());
             Trigger("mCalcScales");
             Type("edTemperature", "abc");
             Calculate();
         }),
         "\"abc\" is an invalid float."},
        {"missing value", afresh([this] {
             Start(FixtureFile());
             Trigger("mCalcTransfer");
             // Only the temperature is filled in, so the calculation meets an empty field.
             Type("edTemperature", "20");
             Calculate();
         }),
         "Invalid or missing value for"},
        {"hot and cold", afresh([this] {
             Start(FixtureFile());
             Trigger("mCalcConduction");
             Choose("cobMaterial", Find<QComboBox>("cobMaterial")->count() - 1);
             // The first temperature, 0, is below the second, 20, which is what brings up this
             // box. The other fields hold valid numbers so that no missing value is reported
             // instead.
             Type("edTemperature", "0");
             Type("edTemperature2", "20");
             Type("edQuantity", "10");
             Type("edQuantity2", "20");
             Type("edConstant", "0.8");
             Calculate();
         }),
         "must be greater than"},
        {"division by zero",
         afresh([] { ReportError(ArithmeticError(ArithmeticFailure::DivisionByZero)); }),
         "Division by zero."},
        {"overflow", afresh([] { ReportError(ArithmeticError(ArithmeticFailure::Overflow)); }),
         "Floating point overflow."},
        {"invalid operation",
         afresh([] { ReportError(ArithmeticError(ArithmeticFailure::InvalidOperation)); }),
         "Invalid floating point operation."},
        {"about", afresh([this] {
             Start(FixtureFile());
             Trigger("mHelpAbout");
         }),
         "Version 1.0"},
    };
}

}  // namespace kalorium::testing

#pragma once

#include <QString>
#include <exception>

// The general error report: a failure that no handler catches (a typed text that is not a
// number, an arithmetic failure of a formula) ends the handler and is shown here, and the
// user decides whether the program goes on.
namespace kalorium {

// The message as the box shows it: "x" -> "x.", "x." -> "x.", "" -> ".".
QString WithFullStop(const QString& message);

// The report's wording of a failure: a typed text that is not a number and each arithmetic
// failure in the program's words (translated), anything else with its own message:
//   InvalidNumber("abc") -> "\"abc\" is an invalid float."
//   ArithmeticError(ArithmeticFailure::DivisionByZero) -> "Division by zero."
//   std::runtime_error("Out of memory") -> "Out of memory."
QString ErrorMessage(const std::exception& error);

// Kalorium always ends with status 0, also when the user ends it from this report.
inline constexpr int kEndAfterErrorStatus = 0;

// Shows the error box. OK, Escape and the close button go on, leaving the window as the
// handler left it; only Abort ends the program: it tells the event loop to end with
// kEndAfterErrorStatus, so nothing more runs after the current handler.
void ReportError(const std::exception& error);

}  // namespace kalorium

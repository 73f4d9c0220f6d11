#pragma once

#include <stdexcept>

// Arithmetic that reports the failures a calculation must not pass over in silence.
// C++ neither traps nor throws on them, so every operation a formula, a conversion or a
// check uses goes through one of these functions:
//   Div(1, 0)            throws ArithmeticError("Division by zero")
//   Mul(1e200, 1e200)    throws ArithmeticError("Floating point overflow")
//   Sub(inf, inf), Mul(0, inf), Div(0, 0), Less(nan, 1)
//                        throw ArithmeticError("Invalid floating point operation")
// Carrying a value that already is not-a-number or infinite along is not a failure
// (Add(nan, 1) is nan, Add(inf, 1) is inf), nor is underflow or rounding.
namespace kalorium {

enum class ArithmeticFailure { DivisionByZero, Overflow, InvalidOperation };

// failure says which failure it was, so that a window can word it in its own language; what()
// is the English wording above.
struct ArithmeticError : std::runtime_error {
    explicit ArithmeticError(ArithmeticFailure failure);
    ArithmeticFailure failure;
};

double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);

// Ordered comparisons; a not-a-number operand is an invalid operation.
bool Less(double a, double b);
bool LessEqual(double a, double b);
bool Greater(double a, double b);
bool GreaterEqual(double a, double b);

}  // namespace kalorium

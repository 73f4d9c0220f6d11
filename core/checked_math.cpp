#include "core/checked_math.h"

#include <cmath>

namespace kalorium {
namespace {

const char* EnglishWording(ArithmeticFailure failure) {
    switch (failure) {
        case ArithmeticFailure::DivisionByZero:
            return "Division by zero";
        case ArithmeticFailure::Overflow:
            return "Floating point overflow";
        case ArithmeticFailure::InvalidOperation:
            break;
    }
    return "Invalid floating point operation";
}

[[noreturn]] void FailInvalid() {
    throw ArithmeticError(ArithmeticFailure::InvalidOperation);
}

// A result is judged by what it became from what went in: not-a-number out of numbers is an
// invalid operation, infinity out of finite numbers an overflow.
double Checked(double result, double a, double b) {
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
        FailInvalid();
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        throw ArithmeticError(ArithmeticFailure::Overflow);
    }
    return result;
}

void RequireOrdered(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        FailInvalid();
    }
}

}  // namespace

ArithmeticError::ArithmeticError(ArithmeticFailure failure)
    : std::runtime_error(EnglishWording(failure)), failure(failure) {}

double Add(double a, double b) {
    return Checked(a + b, a, b);
}
double Sub(double a, double b) {
    return Checked(a - b, a, b);
}
double Mul(double a, double b) {
    return Checked(a * b, a, b);
}

double Div(double a, double b) {
    // Only a finite, non-zero dividend raises division by zero; 0/0 is invalid and an
    // infinite or not-a-number dividend is carried along, as in IEEE arithmetic.
    if (b == 0 && std::isfinite(a) && a != 0) {
        throw ArithmeticError(ArithmeticFailure::DivisionByZero);
    }
    return Checked(a / b, a, b);
}

bool Less(double a, double b) {
    RequireOrdered(a, b);
    return a < b;
}

bool LessEqual(double a, double b) {
    RequireOrdered(a, b);
    return a <= b;
}

bool Greater(double a, double b) {
    RequireOrdered(a, b);
    return a > b;
}

bool GreaterEqual(double a, double b) {
    RequireOrdered(a, b);
    return a >= b;
}

}  // namespace kalorium

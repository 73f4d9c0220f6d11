#pragma once

#include <QString>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "solver/thermal_fields.h"

// How the numbers of a body's stages are written, as a book writes a worked solution: a value
// the student gave with the figures it was given with (1.00 kg, 500 g as 0.500 kg), a melting
// or boiling point and a constant of the table with the table's digits, and a value computed on
// the way with the stages' guard figures. A stage's value is the given one where the two are
// equal, since the solving carries the given value through unchanged.
class StageNumbers {
public:
    // The values given for the body (mixing: the body's own and the final temperature; heating:
    // all of them), and its material's points and specific heats where it has a material.
    StageNumbers(const std::vector<kalorium::GivenLine>& given, std::optional<std::size_t> body,
                 const std::optional<kalorium::PhaseData>& material, int answerFigures);

    // Each with its unit: "1.00 kg", "−20.0 °C", "2090 J/kg·°C", "334000 J/kg".
    QString Mass(double kilograms) const;
    QString Temperature(double celsius) const;
    QString SpecHeat(double value) const;
    QString Latent(double value) const;
    // A computed value: "3096 J".
    static QString Computed(double value, kalorium::Unit unit);

private:
    struct Given {
        kalorium::Term quantity;
        double value;  // in the formulas' unit
        QString text;
    };
    std::optional<QString> GivenText(double value,
                                     std::initializer_list<kalorium::Term> quantities) const;

    std::vector<Given> given_;
    std::vector<double> tableTemperatures_;  // the points
    std::vector<double> tableSpecHeats_;
};

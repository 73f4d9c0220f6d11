#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "solver/solve.h"

// The solver's words: the working of an outcome, in the Working window's number style, and the
// line for a problem or a note. The names of the quantities are the window's own (the
// accessible names of its fields), passed in so that they are translated once.
class SolveText {
    Q_DECLARE_TR_FUNCTIONS(SolveText)

public:
    using Names = std::array<QString, kalorium::kTermCount>;

    // The working, line by line: the relation, the values as given, each conversion, the
    // rearranged formula, the substitution with units, and the answer.
    static QStringList Working(kalorium::Relation relation, const kalorium::SolveOutcome& outcome,
                               const kalorium::SolveRequest& request);
    // The answer as the window shows it, rounded to the outcome's figures: "50.0".
    static QString Answer(const kalorium::SolveOutcome& outcome);
    // "Unrounded: 50.0179 g".
    static QString Unrounded(const kalorium::SolveOutcome& outcome, kalorium::Unit unit);
    static QString Problem(kalorium::Relation relation, const kalorium::SolveProblem& problem,
                           const Names& names);
    static QString Note(const kalorium::LimitNote& note, const Names& names);
    // The key to the solver, named in the main window's result field after the working's:
    // "Alt+P solves for another quantity".
    static QString KeyNote();
    // The unit as the lists and the working write it; "no unit" for a quantity without one.
    static QString UnitName(kalorium::Unit unit);
    // A given value in the formulas' unit, as every line of a working writes it: converted from
    // a typed text to that text's figures ("500" g: "0.500" kg), a temperature with the guard
    // figures of an answer of answerFigures, since a scale's offset does not keep figures; as
    // typed where no conversion was needed.
    static QString GivenNumber(const std::string& typed,
                               const std::optional<kalorium::SolveConversionStep>& conversion,
                               int answerFigures);
    // The symbol of a quantity in a relation: the radiation's temperatures are in kelvin, T₁ and
    // T₂.
    static QString Symbol(kalorium::Relation relation, kalorium::Term quantity);
};

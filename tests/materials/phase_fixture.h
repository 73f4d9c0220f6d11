#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "materials/material_phase.h"

// A small table of melting and boiling points and the queries of the phase label, for the
// phase tests of materials and of the window's words.
namespace kalorium::testing {

inline TMaterial Entry(std::string name, double melting, double boiling) {
    TMaterial m;
    m.Name = std::move(name);
    m.MeltingPoint = melting;
    m.BoilingPoint = boiling;
    return m;
}

inline const TMaterials kTable = {
    Entry("Water", 0, 100),     Entry("Lead", 327.5, 1749), Entry("Twin", 10, 20),
    Entry("ÄTHER Z", -116, 35), Entry("Twin", 50, 60),  // the later entry of a name decides
    Entry("WATER", 0, 100),                             // water in another spelling
};

inline PhaseQuery Listed(std::string_view name, double celsius) {
    PhaseQuery q;
    q.material = name;
    q.temperatureGiven = true;
    q.celsius = celsius;
    q.meltingSelected = true;
    return q;
}

inline PhaseQuery Custom(double celsius, std::optional<double> point, bool melting,
                         bool vaporization) {
    PhaseQuery q;
    q.material = "--custom--";
    q.custom = true;
    q.temperatureGiven = true;
    q.celsius = celsius;
    q.pointGiven = point.has_value();
    q.point = point.value_or(0);
    q.meltingSelected = melting;
    q.vaporizationSelected = vaporization;
    return q;
}

}  // namespace kalorium::testing

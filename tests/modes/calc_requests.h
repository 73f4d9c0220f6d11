/*
 * Builds CalcRequest values for the tests, with one builder per calculation mode. The other mode
 * builders start from Temperatures, overwrite its mode and put their texts into shared fields such
 * as quantity and constant, whose meaning depends on the mode. InScale and Unchecked take a
 * finished request and return an altered one, so they can be wrapped around a builder. Numbers
 * stay text, which lets tests pass blanks or words.
 */
#pragma once

#include <optional>
#include <string>

#include "modes/calculation.h"

// Requests of the calculation command as the window builds them: the fields each mode's layout
// shows, nothing else.
namespace kalorium::testing {

// An empty second text is a field that is shown but left blank, whereas nullopt, as Phase passes
// it, means the mode has no such field.
inline CalcRequest Temperatures(std::string t1, std::optional<std::string> t2 = "") {
    CalcRequest r;
    r.mode = CalcMode::Scales;
    r.temperature = std::move(t1);
    r.temperature2 = std::move(t2);
    return r;
}

inline CalcRequest Expansion(std::string t1, std::string t2, std::string length, std::string alpha,
                             ExpansionKind kind = ExpansionKind::Linear) {
    CalcRequest r = Temperatures(std::move(t1), std::move(t2));
    r.mode = CalcMode::Expansion;
    r.quantity = std::move(length);
    r.constant = std::move(alpha);
    r.expansion = kind;
    return r;
}

inline CalcRequest Transfer(std::string t1, std::string t2, std::string mass, std::string heat,
                            HeatUnit unit = HeatUnit::Joule) {
    CalcRequest r = Temperatures(std::move(t1), std::move(t2));
    r.mode = CalcMode::Transfer;
    r.quantity = std::move(mass);
    r.constant = std::move(heat);
    r.heatUnit = unit;
    return r;
}

inline CalcRequest Phase(std::string t, std::string mass, std::string latent, std::string point,
                         HeatUnit unit = HeatUnit::Kilojoule, bool melting = true) {
    CalcRequest r = Temperatures(std::move(t), std::nullopt);
    r.mode = CalcMode::Phases;
    r.quantity = std::move(mass);
    r.constant = std::move(latent);
    r.constant2 = std::move(point);
    r.heatUnit = unit;
    r.phaseChange = melting ? PhaseChangeKind::Fusion : PhaseChangeKind::Vaporization;
    return r;
}

// The thickness is in centimetres: a text of 20 shows up as 0.2 among the terms of the result.
inline CalcRequest Conduction(std::string hot, std::string cold, std::string area,
                              std::string thickness, std::string k) {
    CalcRequest r = Temperatures(std::move(hot), std::move(cold));
    r.mode = CalcMode::Conduction;
    r.quantity = std::move(area);
    r.quantity2 = std::move(thickness);
    r.constant = std::move(k);
    return r;
}

inline CalcRequest Radiation(std::string object, std::string environment, std::string area,
                             std::string emissivity) {
    CalcRequest r = Temperatures(std::move(object), std::move(environment));
    r.mode = CalcMode::Radiation;
    r.quantity = std::move(area);
    r.constant = std::move(emissivity);
    return r;
}

// Changes the scale label and converts nothing, so the texts must already be in that scale: 68 and
// 212 in Fahrenheit mean 20 and 100 degrees Celsius.
inline CalcRequest InScale(CalcRequest r, TempScale scale) {
    r.scale = scale;
    return r;
}

inline constexpr auto kFahrenheit = TempScale::Fahrenheit;
inline constexpr auto kKelvin = TempScale::Kelvin;
inline constexpr auto kVolume = ExpansionKind::Volume;
inline constexpr auto kKcal = HeatUnit::Kilocalorie;
inline constexpr auto kKJ = HeatUnit::Kilojoule;

inline CalcRequest Unchecked(CalcRequest r) {
    r.constantsCheckingDisabled = true;
    return r;
}

}  // namespace kalorium::testing

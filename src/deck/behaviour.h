// The blocks of which the behaviour of a connector is made.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "deck/deck_file.h"
#include "model/records.h"

namespace pks2inp {

inline constexpr std::string_view kElasticity = "*CONNECTOR ELASTICITY";
inline constexpr std::string_view kDamping = "*CONNECTOR DAMPING";
inline constexpr std::string_view kReference = "*CONNECTOR CONSTITUTIVE REFERENCE";

// A table or a positive constant. Any other curve leaves its property to the linear value.
inline bool IsEffective(const CurveData& curve) {
  return !IsConstant(curve) || curve.constant > 0.0;
}

// How the model names the stiffnesses and dampings of a bushing's six directions.
inline constexpr std::string_view kBushingStiffnesses[] = {"kx", "ky", "kz", "ktx", "kty", "ktz"};
inline constexpr std::string_view kBushingDampings[] = {"cx", "cy", "cz", "ctx", "cty", "ctz"};

// What the log says of stiffnesses or dampings below 0 that the deck does not carry: one without a
// name, or those of a bushing's directions. Empty when none is below 0.
std::string LostStiffness(double stiffness);
std::string LostDamping(double damping);
std::string LostStiffnesses(const std::array<double, 6>& stiffnesses);
std::string LostDampings(const std::array<double, 6>& dampings);

// keyword is kElasticity or kDamping; component counts from 1.
void WriteLinearBlock(DeckFile& deck, std::string_view keyword, int component, double value);
void WriteUnlessZero(DeckFile& deck, std::string_view keyword, int component, double value);

// The block of an effective curve, else that of the linear value unless this is zero. tableSign
// multiplies the forces of a table, samples and points alike, and leaves constants as they are.
void WriteCurveBlock(DeckFile& deck, std::string_view keyword, int component,
                     const CurveData& curve, double linearValue = 0.0, double tableSign = 1.0);

// The host's law is -K*(deflection - reference) + preload, and a spring's curve or sampled
// expression is the force itself, pushing apart when positive. The deck's force is K*(deflection -
// reference), pulling together when positive: the host's negated. So a table changes its sign.
inline void WriteElasticity(DeckFile& deck, int component, const CurveData& curve,
                            double linearValue = 0.0) {
  WriteCurveBlock(deck, kElasticity, component, curve, linearValue, -1.0);
}

// The host subtracts a damper's coefficient, curve or expression times the rate: the deck's force,
// which resists the rate when positive, is that value as it is.
inline void WriteDamping(DeckFile& deck, int component, const CurveData& curve,
                         double linearValue = 0.0) {
  WriteCurveBlock(deck, kDamping, component, curve, linearValue);
}

}  // namespace pks2inp

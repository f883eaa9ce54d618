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

// How the model names the stiffnesses of a bushing's six directions.
inline constexpr std::string_view kBushingStiffnesses[] = {"kx", "ky", "kz", "ktx", "kty", "ktz"};

// What the log says of stiffnesses below 0 that the deck does not carry: one without a name, or
// those of a bushing's directions. Empty when none is below 0.
std::string LostStiffness(double stiffness);
std::string LostStiffnesses(const std::array<double, 6>& stiffnesses);

// keyword is kElasticity or kDamping; component counts from 1.
void WriteLinearBlock(DeckFile& deck, std::string_view keyword, int component, double value);
void WriteUnlessZero(DeckFile& deck, std::string_view keyword, int component, double value);

// The block of an effective curve, else that of the linear value unless this is zero. pointSign
// multiplies the forces of a curve of points, and leaves samples and constants as they are.
void WriteCurveBlock(DeckFile& deck, std::string_view keyword, int component,
                     const CurveData& curve, double linearValue = 0.0, double pointSign = 1.0);

// The host's spring curves give the restoring force, whose sign the deck has the other way round.
inline void WriteElasticity(DeckFile& deck, int component, const CurveData& curve,
                            double linearValue = 0.0) {
  WriteCurveBlock(deck, kElasticity, component, curve, linearValue, -1.0);
}

inline void WriteDamping(DeckFile& deck, int component, const CurveData& curve,
                         double linearValue = 0.0) {
  WriteCurveBlock(deck, kDamping, component, curve, linearValue);
}

}  // namespace pks2inp

// The blocks of which the behaviour of a connector is made.
#pragma once

#include <string_view>

#include "deck/deck_file.h"
#include "model/records.h"

namespace pks2inp {

inline constexpr std::string_view kElasticity = "*CONNECTOR ELASTICITY";
inline constexpr std::string_view kDamping = "*CONNECTOR DAMPING";
inline constexpr std::string_view kReference = "*CONNECTOR CONSTITUTIVE REFERENCE";

// keyword is kElasticity or kDamping; component counts from 1.
void WriteLinearBlock(DeckFile& deck, std::string_view keyword, int component, double value);
// A line for each sample or point of the curve, the force first. pointSign multiplies the forces
// of a curve of points, and leaves samples as they are.
void WriteTableBlock(DeckFile& deck, std::string_view keyword, int component,
                     const CurveData& curve, double pointSign = 1.0);

}  // namespace pks2inp

/*
 * Looks up a unit's name in a single table that serves mass, length, force and time alike.
 */
#include "model/units.h"

#include "base/tables.h"

namespace pks2inp {
namespace {

struct Unit {
  std::string_view name;
  // What one such unit amounts to in the base unit: 1 INCH is 25.4 millimeters.
  double factor;
};

constexpr Unit kUnits[] = {
    {"GRAM", 0.001},
    {"KILOGRAM", 1},
    {"MEGAGRAM", 1000},
    {"POUND_MASS", 0.45359237},
    {"SLUG", 14.5939029372},
    {"OUNCE_MASS", 0.02834952},
    {"KPOUND_MASS", 453.59237},

    {"INCH", 25.4},
    {"FOOT", 304.8},
    {"MILE", 1609344},
    {"MILLIMETER", 1},
    {"CENTIMETER", 10},
    {"METER", 1000},
    {"KILOMETER", 1000000},

    {"OUNCE_FORCE", 0.2780139},
    {"POUND_FORCE", 4.44822161526},
    {"KPOUND_FORCE", 4448.22161526},
    {"DYNE", 0.00001},
    {"NEWTON", 1},
    {"KILOGRAM_FORCE", 9.80665},
    {"KNEWTON", 1000},

    {"MILLISECOND", 0.001},
    {"NAP", 2500},  // on purpose
    {"SECOND", 1},
    {"MINUTE", 60},
    {"HOUR", 3600},
};

}  // namespace

double UnitFactor(std::string_view name) {
  const Unit* unit = FindRow(kUnits, &Unit::name, name);
  // ApplyMassScaling tells unknown names by their sign, so the factors in the table must stay
  // positive.
  return unit ? unit->factor : -1.0;
}

}  // namespace pks2inp

#include "model/units.h"

#include <gtest/gtest.h>

namespace pks2inp {
namespace {

TEST(Units, EachIsKnownByItsFactorToKilogramMillimeterNewtonOrSecond) {
  // A pound is 0.45359237 kg and a foot 0.3048 m, both exactly, and standard gravity is
  // 9.80665 m/s^2. So a pound-force is 0.45359237 kg * 9.80665 m/s^2 = 4.4482216152605 N, and a
  // slug 1 lbf s^2/ft = 4.4482216152605 N s^2 / 0.3048 m = 14.593902937206 kg. The table keeps
  // fewer digits of some.
  const struct {
    const char* name;
    double factor;
  } units[] = {
      {"GRAM", 0.001},  // 1e-3 kg
      {"KILOGRAM", 1.0},
      {"MEGAGRAM", 1000.0},  // 1e3 kg
      {"POUND_MASS", 0.45359237},
      {"SLUG", 14.5939029372},     // 14.593902937206 kg, to 12 digits
      {"OUNCE_MASS", 0.02834952},  // a sixteenth of a pound, 0.028349523125 kg, to 7 digits
      {"KPOUND_MASS", 453.59237},  // 1000 * 0.45359237 kg
      {"INCH", 25.4},
      {"FOOT", 304.8},      // 12 * 25.4 mm
      {"MILE", 1609344.0},  // 5280 * 304.8 mm
      {"MILLIMETER", 1.0},
      {"CENTIMETER", 10.0},
      {"METER", 1000.0},
      {"KILOMETER", 1e6},
      {"OUNCE_FORCE", 0.2780139},       // 4.4482216152605 N / 16 = 0.27801385095 N, to 7 digits
      {"POUND_FORCE", 4.44822161526},   // 4.4482216152605 N, to 12 digits
      {"KPOUND_FORCE", 4448.22161526},  // 1000 lbf
      {"DYNE", 1e-5},                   // 1 g cm/s^2 = 1e-3 kg * 1e-2 m/s^2
      {"NEWTON", 1.0},
      {"KILOGRAM_FORCE", 9.80665},  // 1 kg * 9.80665 m/s^2
      {"KNEWTON", 1000.0},
      {"MILLISECOND", 0.001},
      {"NAP", 2500.0},
      {"SECOND", 1.0},
      {"MINUTE", 60.0},
      {"HOUR", 3600.0},  // 60 * 60 s
  };
  for (const auto& unit : units) EXPECT_DOUBLE_EQ(UnitFactor(unit.name), unit.factor) << unit.name;
  EXPECT_EQ(UnitFactor("kilogram"), -1.0);
  EXPECT_EQ(UnitFactor("NEWTON "), -1.0);
}

}  // namespace
}  // namespace pks2inp

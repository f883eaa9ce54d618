#include "base/geometry.h"
#include "tests/support/translation_test.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Beams = TranslationTest;

// The section's first direction, marker J's y axis, where J has the global axes.
const std::string kGlobalY = Fields({"0.", "1.", "0."});

std::string Beam(std::string_view name, std::string_view type, std::string_view more) {
  return Entity(
      name, "Beam", 5,
      Concat(Between("mi", "mj"), R"(, "damping_type": "CRATIO", "type": ")", type, "\", ", more));
}

TEST_F(Beams, OfAShapeShareTheirMaterials) {
  // Marker J has its y axis along global z, which a circle takes as its first direction too.
  Translate({ArmOnGround("", Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", 0, 0, 1) + ", " +
                                 Xyz("zaxis", 1, 0, 0)),
             Beam("rod", "CIRCULAR", R"("E": 260, "G": 100, "OD": 20)"),
             Beam("pipe", "CIRCULAR", R"("E": 260, "G": 104, "OD": 20, "ID": 16)"),
             Beam("bar", "RECTANGULAR", R"("E": 260, "G": 100, "p2dim": 4, "p3dim": 6)")});
  const std::string axis = Fields({"0.", "0.", "1."});
  EXPECT_THAT(
      deck,
      HasLines({"**",
                "*************************",
                "**  BEAM FORCE ELEMENT  *",
                "*************************",
                "**",
                R"(*ELEMENT, TYPE=B31, ELSET="BEAM_FORCE/1")",
                Fields({"7000002", "9000004", "9000003"}),
                R"(*BEAM SECTION, SECTION=CIRC, ELSET="BEAM_FORCE/1", MAT="BEAM_FORCE /1 MAT")",
                "         10.,",
                axis,
                kSeparator,
                R"(*ELEMENT, TYPE=B31, ELSET="BEAM_FORCE/2")",
                Fields({"7000003", "9000004", "9000003"}),
                R"(*BEAM SECTION, SECTION=PIPE, ELSET="BEAM_FORCE/2", MAT="BEAM_FORCE /2 MAT")",
                "         10.,           2.",
                axis,
                kSeparator,
                R"(*ELEMENT, TYPE=B31, ELSET="BEAM_FORCE/3")",
                Fields({"7000004", "9000004", "9000003"}),
                R"(*BEAM SECTION, SECTION=RECT, ELSET="BEAM_FORCE/3", MAT="BEAM_FORCE /1 MAT")",
                "          4.,          6.,",
                axis,
                kSeparator,
                R"(*MATERIAL, NAME="BEAM_FORCE /1 MAT")",
                "*ELASTIC",
                Fields({"260.", "0.3"}),
                R"(*MATERIAL, NAME="BEAM_FORCE /2 MAT")",
                "*ELASTIC",
                Fields({"260.", "0.25"}),
                "**"}));
  EXPECT_THAT(log, Contains(" Sending off   3 beams ...").Times(1));
  EXPECT_THAT(Warnings(), IsEmpty());
}

// The host's section axes 2 and 3 are J's y and z axes, across a beam along J's x. Here J's x
// axis is global z, its y axis global x and its z axis global y; marker I lies 100 along J's x. The
// solver's first direction n1 is J's y, (1, 0, 0), and its second, t x n1 = (0, 0, 1) x (1, 0, 0)
// = (0, 1, 0), J's z.
TEST_F(Beams, StandTheirSectionsAcrossMarkerJsXAxisAsTheHostNamesThem) {
  const std::string axesJ =
      Xyz("xaxis", 0, 0, 1) + ", " + Xyz("yaxis", 1, 0, 0) + ", " + Xyz("zaxis", 0, 1, 0);
  const std::string moduli = R"("E": 260, "G": 100, "length": 100, )";
  Translate({ArmOnGround(Xyz("origin", 0, 0, 100), axesJ),
             Beam("bar", "RECTANGULAR", moduli + R"("p2dim": 10, "p3dim": 40)"),
             Beam("general", "ARBITRARY",
                  moduli + R"("area": 6, "I11": 11, "I22": 22, "I33": 33, "as2": 1.2)")});
  const std::string firstDirection = Fields({"1.", "0.", "0."});
  // The rectangle's first dimension, 10 along J's y, lies along n1: it bends about J's z with
  // 40*10^3/12 = 3333, as in the host, and not with 10*40^3/12 = 53333.
  EXPECT_THAT(deck, HasLines({R"(*BEAM SECTION, SECTION=RECT, ELSET="BEAM_FORCE/1", )"
                              R"(MAT="BEAM_FORCE /1 MAT")",
                              "         10.,         40.,", firstDirection, kSeparator}));
  // The solver's I11, about n1, is the host's I22, about J's y; its I22, about n2, the host's I33;
  // its first transverse shear stiffness, along n1, is 6*100/1.2 = 500 of the host's axis 2.
  EXPECT_THAT(deck,
              HasLines({R"(*BEAM GENERAL SECTION, SECTION=GENERAL, DENSITY=1e-20, )"
                        R"(ELSET="BEAM_FORCE/2")",
                        "          6.,          22.,           0.,          33.,          11. ",
                        firstDirection, Fields({"260.", "100."}), "*TRANSVERSE SHEAR STIFFNESS",
                        "        500.,           0.,           0.", kSeparator}));
  EXPECT_THAT(Warnings(), IsEmpty());
}

// The element runs between the markers, 100 apart, so a beam of another length loses its preload.
TEST_F(Beams, NameALengthThatIsNotTheDistanceBetweenTheirMarkers) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"100", ""},
      {"100.00009", ""},  // within a millionth
      {"100.00011", "100.00011"},
      {"120", "120"},
      {"0", "0"},
  };
  for (const auto& [length, shown] : cases) {
    Translate({ArmOnGround(Xyz("origin", 60, 80, 0),
                           Xyz("xaxis", 0.6, 0.8, 0) + ", " + Xyz("yaxis", -0.8, 0.6, 0)),
               Beam("b", "RECTANGULAR",
                    Concat(R"("E": 260, "G": 100, "p2dim": 1, "p3dim": 1, "length": )", length))});
    EXPECT_EQ(Warnings(), shown.empty()
                              ? Lines{}
                              : Lines{Concat("WARNING: [b] (b, id 5) has a length of ", shown,
                                             ", but its markers are 100 apart: its element runs "
                                             "between them, without the preload of the "
                                             "difference!")})
        << length;
  }
}

// The host's beam runs along J's x axis; the deck's element from J to I, with J's y axis for its
// section's first direction. Off by 1.1e-6 radians is 6.30254e-05 degrees.
TEST_F(Beams, NameAMarkerIOffTheXAxisOfMarkerJ) {
  const std::string turned = "so its section stands turned against the model's";
  const std::string alongY =
      "along J's y axis, which it takes for its section's first direction, so the solver cannot "
      "build its section";
  const std::string against =
      "against J's x axis, so its section's axis 3 stands against J's z axis";
  const std::string globalAxes = Xyz("xaxis", 1, 0, 0) + ", " + Xyz("yaxis", 0, 1, 0);
  const struct {
    Point3 i;
    std::string axesJ;
    std::string_view angle;
    std::string_view consequence;
  } cases[] = {
      {{1000, 0.0009, 0}, globalAxes, "", ""},
      {{1000, 0.0011, 0}, globalAxes, "6.30254e-05", turned},
      {{98.48077530122080, 17.36481776669303, 0}, globalAxes, "10", turned},
      // Against the axis, the first direction stays across the element and the second is
      // -x times y = -z. Off by pi - 9e-7 and pi - 1.1e-6 radians.
      {{-100, 0, 0}, globalAxes, "180", against},
      {{-1000, 0, 0.0009}, globalAxes, "180", against},
      {{-1000, 0, 0.0011}, globalAxes, "180", turned},
      {{0, 100, 0}, globalAxes, "90", alongY},
      {{0, -100, 0}, globalAxes, "90", alongY},
      // 90 - 9e-7 and 90 - 1.1e-6 radians, in degrees.
      {{0.0009, 1000, 0}, globalAxes, "89.9999", alongY},
      {{0.0011, 1000, 0}, globalAxes, "89.9999", turned},
      // J's x axis is global y.
      {{0, 100, 0}, Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0), "", ""},
  };
  for (const auto& [i, axesJ, angle, consequence] : cases) {
    Translate({ArmOnGround(Xyz("origin", i.x, i.y, i.z), axesJ),
               Beam("b", "RECTANGULAR",
                    Concat(R"("E": 260, "G": 100, "p2dim": 1, "p3dim": 1, "length": )",
                           FormatGeneral(Length(i), 17)))});
    EXPECT_EQ(Warnings(), angle.empty()
                              ? Lines{}
                              : Lines{Concat("WARNING: [b] (b, id 5) has its marker I ", angle,
                                             " degrees off the x axis of marker J, along which "
                                             "the model's beam runs: the deck's element runs from "
                                             "J to I, ",
                                             consequence, '!')})
        << i.x << ", " << i.y;
  }
}

TEST_F(Beams, OfAGeneralSectionCarryTheirOwnStiffness) {
  const std::string section = R"("E": 260, "G": 100, "area": 6, "I11": 11, "I22": 22, "I33": 33)";
  Translate({ArmOnGround(), Beam("a", "ARBITRARY", section),
             Beam("b", "ARBITRARY", section + R"(, "as2": 1.2)"),
             Beam("c", "ARBITRARY", section + R"(, "as3": 1.5)")});
  EXPECT_THAT(
      deck,
      HasLines({R"(*BEAM GENERAL SECTION, SECTION=GENERAL, DENSITY=1e-20, ELSET="BEAM_FORCE/1")",
                "          6.,          22.,           0.,          33.,          11. ", kGlobalY,
                Fields({"260.", "100."}), kSeparator}));
  EXPECT_THAT(deck, HasLines({Fields({"260.", "100."}), "*TRANSVERSE SHEAR STIFFNESS",
                              "        500.,           0.,           0.", kSeparator}));
  EXPECT_THAT(deck, HasLines({"*TRANSVERSE SHEAR STIFFNESS",
                              "          0.,         400.,           0.", kSeparator}));
  EXPECT_THAT(deck, Not(Contains(HasSubstr("*MATERIAL"))));
}

TEST_F(Beams, HaveAPoissonRatioOfZeroInPlaceOfANegativeOrUndefinedOne) {
  Translate({ArmOnGround(), Beam("negative", "CIRCULAR", R"("E": 100, "G": 100)"),
             Beam("infinite", "CIRCULAR", R"("E": 100, "G": 0)"),
             Beam("undefined", "CIRCULAR", R"("E": 0, "G": 0)")});
  EXPECT_THAT(deck, HasLines({R"(*MATERIAL, NAME="BEAM_FORCE /1 MAT")", "*ELASTIC",
                              Fields({"100.", "0."}), R"(*MATERIAL, NAME="BEAM_FORCE /2 MAT")",
                              "*ELASTIC", Fields({"0.", "0."}), "**"}));
  const auto takesZero = [](std::string_view name, std::string_view problem) {
    return Concat("WARNING: [", name, "] (", name, ", id 5) has ", problem,
                  ": its material takes 0!");
  };
  EXPECT_THAT(Warnings(),
              ElementsAre(takesZero("negative", "a Poisson ratio E/(2G) - 1 of -0.5, below 0"),
                          takesZero("infinite", "no finite Poisson ratio E/(2G) - 1"),
                          takesZero("undefined", "no finite Poisson ratio E/(2G) - 1")));
}

TEST_F(Beams, KeepAPoissonRatioAboveAHalfWithAWarning) {
  Translate({ArmOnGround(), Beam("zero", "CIRCULAR", R"("E": 200, "G": 100, "OD": 20)"),
             Beam("half", "RECTANGULAR", R"("E": 300, "G": 100)"),
             Beam("above", "RECTANGULAR", R"("E": 400, "G": 100)"),
             Beam("general", "ARBITRARY", R"("E": 100, "G": 100)")});
  EXPECT_THAT(deck, HasLines({R"(*MATERIAL, NAME="BEAM_FORCE /3 MAT")", "*ELASTIC",
                              Fields({"400.", "1."})}));
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: [above] (above, id 5) has a Poisson ratio E/(2G) "
                                      "- 1 of 1., above 0.5!"));
}

TEST_F(Beams, ShowTheirPoissonRatioAsTheDeckWritesIt) {
  // Eight significant digits, or the exponent form: 3.0000003 / 2 - 1 is 0.50000015, and
  // 2e9 / 2 - 1 is 999999999. 3.000000003 / 2 - 1 is 0.5000000015, which the deck writes as 0.5:
  // no warning, though it lies beyond 1e-12 of 0.5.
  const struct {
    std::string_view moduli;
    std::string_view youngsModulus;  // as the deck writes them
    std::string_view ratio;
    bool warns;
  } cases[] = {{R"("E": 3.0000003, "G": 1)", "3.0000003", "0.50000015", true},
               {R"("E": 3.000000003, "G": 1)", "3.", "0.5", false},
               {R"("E": 2e8, "G": 1)", "2.00000E+08", "99999999.", true},
               {R"("E": 2e9, "G": 1)", "2.00000E+09", "1.00000E+09", true}};
  for (const auto& c : cases) {
    Translate({ArmOnGround(), Beam("b", "RECTANGULAR", c.moduli)});
    EXPECT_THAT(
        deck, HasLines({"*ELASTIC", Fields({std::string(c.youngsModulus), std::string(c.ratio)})}))
        << c.moduli;
    const Lines warning = {Concat("WARNING: [b] (b, id 5) has a Poisson ratio E/(2G) - 1 of ",
                                  c.ratio, ", above 0.5!")};
    EXPECT_EQ(Warnings(), c.warns ? warning : Lines{}) << c.moduli;
  }
}

TEST_F(Beams, TakeAPoissonRatioWithinRoundingOfZeroOrAHalfWithoutAWarning) {
  // 2.1 / 1.4 - 1 is 0.5000000000000002, and 0.3 / 0.30000000000000004 - 1 is -1.1e-16: both lie
  // within 1e-12 of E/(2G). A ratio of -1e-9 lies beyond it.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("E": 2.1, "G": 0.7)", ""},
      {R"("E": 0.3, "G": 0.15000000000000002)", ""},
      {R"("E": 1.999999998, "G": 1)",
       "WARNING: [b] (b, id 5) has a Poisson ratio E/(2G) - 1 of -1.00000E-09, below 0: its "
       "material takes 0!"}};
  for (const auto& [moduli, warning] : cases) {
    Translate({ArmOnGround(), Beam("b", "RECTANGULAR", moduli)});
    EXPECT_EQ(Warnings(), warning.empty() ? Lines{} : Lines{std::string(warning)}) << moduli;
  }
  Translate({ArmOnGround(), Beam("b", "RECTANGULAR", R"("E": 2.1, "G": 0.7)")});
  EXPECT_THAT(deck, HasLines({"*ELASTIC", Fields({"2.1", "0.5"})}));
}

// Read at 15 digits, E is 1.99999999999999, and E/(2G) - 1 about -5e-15: not 0, but within
// rounding of it.
TEST_F(Beams, TakeARatioJustBelowZeroAsZeroWithoutAWarning) {
  Translate({ArmOnGround(), Beam("b", "RECTANGULAR", R"("E": 1.99999999999999, "G": 1)")});
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(deck, HasLines({"*ELASTIC", Fields({"2.", "0."})}));
}

TEST_F(Beams, NameTheirDampingRatioUnlessItIsZero) {
  Translate({ArmOnGround(), Beam("damped", "CIRCULAR", R"("E": 260, "G": 100, "cratio": 0.05)"),
             Beam("undamped", "RECTANGULAR", R"("E": 260, "G": 100, "cratio": 0)"),
             Beam("general", "ARBITRARY", R"("E": 260, "G": 100, "cratio": -2.5e-3)")});
  EXPECT_THAT(log, HasLines({" Sending off   3 beams ...",
                             "WARNING: [damped] (damped, id 5) has a damping ratio that the deck "
                             "does not carry: 0.05!",
                             "WARNING: [general] (general, id 5) has a damping ratio that the "
                             "deck does not carry: -0.0025!"}));
  EXPECT_THAT(Warnings(), testing::SizeIs(2));
  EXPECT_THAT(deck, Not(Contains(HasSubstr("DAMPING"))));
}

TEST_F(Beams, OfAnUnknownSectionAreLeftOutWithAWordAndTheOthersKeepTheirSets) {
  const std::string values = R"("E": 260, "G": 100, "OD": 20)";
  Translate({ArmOnGround(), Beam("a", "OVAL", values), Beam("b", "CIRCULAR", values),
             Beam("c", "", values)});
  EXPECT_THAT(
      deck,
      HasLines({"*************************", "**", R"(*ELEMENT, TYPE=B31, ELSET="BEAM_FORCE/2")",
                Fields({"7000002", "9000004", "9000003"}),
                R"(*BEAM SECTION, SECTION=CIRC, ELSET="BEAM_FORCE/2", MAT="BEAM_FORCE /1 MAT")",
                "         10.,", kGlobalY, kSeparator, R"(*MATERIAL, NAME="BEAM_FORCE /1 MAT")"}));
  EXPECT_THAT(log, Contains(" Sending off   3 beams ..."));
  EXPECT_THAT(
      Warnings(),
      ElementsAre("WARNING: [a] (a, id 5) is left out: its section type [OVAL] is not known!",
                  "WARNING: [c] (c, id 5) is left out: its section type [] is not known!"));
}

}  // namespace
}  // namespace pks2inp

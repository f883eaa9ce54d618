/*
 * Sends contacts through a whole traversal and compares the recorded calls, for the graphics on
 * both sides, the values that go with each contact model, and contacts between a point and a
 * surface.
 */
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Contacts = TraversalTest;

// The numbers differ from one another, so a position in the expected call tells which member it
// came from. The text ends in a comma because further members follow it.
const std::string kValues = R"("penalty": 1, "rest_coeff": 2, "stiffness": 3, "exponent": 4,
    "damping": 5, "dmax": 6, "mu_static": 7, "mu_dynamic": 8, "stiction_trans_vel": 9,
    "friction_trans_vel": 10, "use_aug_formulation": true, "usr_sub": "U", )";

// The lists count from 1, so ig_0 is left out, and they stop at the first gap, so ig_5 is too. The
// tire and the cylinder rod give all ids of their idstring, the box just its 7, and the pin,
// without an idstring, its id 5. Repeated graphics are kept.
TEST_F(Contacts, ListEveryPieceOfTheirGraphics) {
  Traverse({ArmOnGround(), R"(
      "tire": {"$type": "Graphic", "type": "Tire", "body": "@arm", "id": 40, "idstring": "40,41,9"},
      "rod": {"$type": "Graphic", "type": "Cylinder", "body": "@arm", "id": 9, "idstring": "9,10"},
      "box": {"$type": "Graphic", "type": "box", "body": "@arm", "id": 7, "idstring": "7,8"},
      "pin": {"$type": "Graphic", "type": "Cylinder", "body": "@arm", "id": 5},
      "c": {"$type": "Contact", "type": "Contact", "id": 1,
            "ig_0": "@rod", "ig_1": "@tire", "ig_2": "@box", "ig_3": "@tire", "ig_5": "@rod",
            "jg_1": {"id": 8}, "jg_2": "@pin", "jg_3": "@rod"})"});
  EXPECT_THAT(writer.Calls("SendOffContact"),
              ElementsAre(HasSubstr("[40, 41, 9, 7, 40, 41, 9], [8, 5, 9, 10]")));
}

TEST_F(Contacts, CarryTheValuesOfTheirModelOnly) {
  // Restitution values 1 and 2 go with POISSON, and 3 to 6 with IMPACT; the others become 0. The
  // last number is the friction code: 1 for ON, 0 for OFF, 2 when the member is absent.
  const std::pair<const char*, const char*> cases[] = {
      {R"("contact_type": "POISSON", "coulomb_friction": "ON")",
       R"(0, "U", "", "CNFSUB", 1, 2, 0, 0, 0, 0, 0, false, null, null, null, 1)"},
      {R"("contact_type": "IMPACT", "coulomb_friction": "OFF")",
       R"(1, "U", "", "CNFSUB", 0, 0, 0, 3, 4, 5, 6, false, null, null, null, 0)"},
      {R"("contact_type": "IMPACT", "user": true)",
       R"(2, "U", "", "CNFSUB", 0, 0, 0, 3, 4, 5, 6, false, null, null, null, 2)"},
  };
  for (const auto& [members, values] : cases) {
    Traverse({Entity("c", "Contact", 1, Concat(R"("type": "Contact", )", kValues, members))});
    EXPECT_THAT(
        writer.Calls("SendOffContact"),
        ElementsAre(Concat(R"(SendOffContact(1, "c", "c", [], [], )", values, ", 7, 8, 9, 10)")));
  }
  // The type is matched by exact case, so CONTACT sends nothing.
  Traverse({Entity("c", "Contact", 1, R"("type": "CONTACT")")});
  EXPECT_THAT(writer.Calls("SendOffContact"), IsEmpty());
}

// An empty force model has code 1. The tail 3, 5, 1, 2 is stiffness, damping, penalty and
// rest_coeff from kValues.
TEST_F(Contacts, OfAPointNameAMarkerAndASurface) {
  for (const auto& [model, code] : {std::pair("", 1), {"POISSON", 2}, {"HERTZIAN", 3}}) {
    Traverse({Entity("c", "Contact", 1,
                     Concat(kValues, R"(
        "type": "PointToDeformableSurfaceContact", "i": {"id": 21}, "surf": {"id": 30},
        "flip_normal": true, "radius": 0.5, "force_model": ")",
                            model, '"'))});
    EXPECT_THAT(writer.Calls("SendOffPointToDeformableSurfaceContact"),
                ElementsAre(HasSubstr(
                    Concat(R"((1, "c", "c", 21, 30, true, 0.5, )", code, ", 3, 5, 1, 2)"))));
  }
}

}  // namespace
}  // namespace pks2inp

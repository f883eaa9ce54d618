/*
 * Sends three fields that share their members and checks that each form reaches its own writer
 * operation.
 */
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using FieldElements = TraversalTest;

TEST_F(FieldElements, EachFormHasItsOperation) {
  // Lists may be written as text in braces or as arrays; both arrive as [1, 2] and the like. With
  // cratio and c both present, damping_type MATRIX makes c the one that is sent, and user replaces
  // the numbers of both by the subroutine.
  const std::string members = Between("mi", "mj") + R"(,
      "k": "{1, 2}", "f": [3], "length": [4], "c": [5, 6], "cratio": 0.05, "usr_sub": "USER 1")";
  Traverse({ArmOnGround(), Entity("a", "Field", 1, members),
            Entity("b", "Field", 2, members + R"(, "damping_type": "MATRIX")"),
            Entity("c", "Field", 3, members + R"(, "user": true)")});
  EXPECT_THAT(
      writer.calls,
      HasLines({R"(SendOffField(1, "a", "a", 21, 11, 2, 1, [1, 2], [3], [4], 0.05))",
                R"(SendOffFieldCMatrix(2, "b", "b", 21, 11, 2, 1, [1, 2], [3], [4], [5, 6]))",
                R"(SendOffUserSubField(3, "c", "c", 21, 11, 2, 1, "USER 1", "", "FIESUB"))"}));
}

}  // namespace
}  // namespace pks2inp

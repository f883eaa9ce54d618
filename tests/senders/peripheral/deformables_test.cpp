/*
 * Sends deformable curves and surfaces through a traversal and compares the calls, including their
 * order and the markers they name.
 */
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using Deformables = TraversalTest;

// The curves stand first in the model but are sent last. The itype picks the member list: bpmrk_0
// gives c the marker 11, and marker_0 and marker_1 give s [21, 11], with marker_3 lost behind the
// gap. Without an itype the list is empty. Curve l takes end type 2 from its pair, and numrows is
// passed on whatever the number of markers.
TEST_F(Deformables, AreSentWithTheirPointMarkersSurfacesFirst) {
  Traverse({ArmOnGround(), R"(
      "c": {"$type": "DeformableCurve", "id": 1, "itype": "BODYPT", "bpmrk_0": "@mj",
            "marker_0": "@mi", "end_type_left": "PARABOLIC", "end_type_right": "CANTILEVER",
            "uspan": 1.5, "lambda_left": 2, "lambda_right": 3, "tension": 4},
      "pair": {"$type": "DeformableCurvePair", "end_type_left": "PERIODIC",
               "l": {"$type": "DeformableCurve", "id": 2, "marker_0": "@mi", "bpmrk_0": "@mi"}},
      "s": {"$type": "DeformableSurface", "id": 3, "itype": "MARKER", "end_type": "PERIODIC",
            "marker_0": "@mi", "marker_1": "@mj", "marker_3": "@mi",
            "numrows": 2000000000, "numcols": 9, "uspan": 5, "vspan": 6},
      "t": {"$type": "DeformableSurface", "id": 4, "end_type": "CANTILEVER"})"});
  EXPECT_THAT(
      writer.Calls("SendOffDeformable"),
      testing::ElementsAre(
          R"(SendOffDeformableSurface(3, "s", "s", 2, 2000000000, 9, [21, 11], 5, 6, 0, 0))",
          R"(SendOffDeformableSurface(4, "t", "t", 0, 0, 0, [], 0, 0, 0, 0))",
          R"(SendOffDeformableCurve(1, "c", "c", 1, 3, [11], 1.5, 2, 3, 4))",
          R"(SendOffDeformableCurve(2, "pair.l", "pair.l", 2, 0, [], 0, 0, 0, 0))"));
}

}  // namespace
}  // namespace pks2inp

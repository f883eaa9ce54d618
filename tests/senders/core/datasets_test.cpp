#include "senders/core/datasets.h"

#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

using DataSetSender = TraversalTest;

// Its own names, then each member's value and name; a child of another kind is not asked for any.
TEST_F(DataSetSender, AsksForItsNamesBeforeItsMembers) {
  Load({R"("opts": {"$type": "SimoptsDS", "$label": "Options",
                    "n": {"$type": "IntegerData", "value": 5}, "other": {"$type": "Marker"},
                    "s": {"$type": "StringData", "value": "abc"}})"});
  EXPECT_THAT(AskedForBy(EmitDataSet, "opts"),
              ElementsAre("GetVarname(opts)", "GetLabel(opts)", "value", "GetVarname(n)", "value",
                          "GetVarname(s)"));
  EXPECT_THAT(writer.calls, ElementsAre(R"(SendOffDataSet(1, 0, -1, "opts", "Options", )"
                                        R"(["n", 0, 5, "s", 3, "abc"]))"));
}

}  // namespace
}  // namespace pks2inp

#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Classifiers = TraversalTest;

TEST_F(Classifiers, ACurveThatIsNotToBeWrittenIsLeftOut) {
  Traverse({Curve("kept", 1, "0, 1", "0, 1", R"("write": "WRITE")"),
            Curve("hidden", 2, "0, 1", "0, 1", R"("write": "NOWRITE")")});
  EXPECT_THAT(writer.Calls("SendOffXYCurve"), ElementsAre(StartsWith("SendOffXYCurve(1,")));
}

TEST_F(Classifiers, IsbushChoosesBetweenAJointAndItsBushing) {
  const std::string single = R"("$type": "Joint", "type": "RevJoint", "bush": {"$type": "Bush"})";
  const std::string pair = R"("$type": "JointPair", "l": {"$type": "Joint", "type": "RevJoint"},
                              "bush": {"$type": "BushPair", "l": {"$type": "Bush"}})";
  const struct {
    std::string isbush;
    std::size_t joints, bushings;
  } cases[] = {{R"("isbush": true)", 0, 1}, {R"("isbush": false)", 1, 0}, {"", 1, 1}};
  for (const std::string& joint : {single, pair}) {
    for (const auto& c : cases) {
      Traverse({Concat(R"("j": )", JsonObject({joint, c.isbush}))});
      EXPECT_EQ(writer.Calls("SendOffRevoluteJoint").size(), c.joints) << joint << c.isbush;
      EXPECT_EQ(writer.Calls("SendOffGeneralBushing").size(), c.bushings) << joint << c.isbush;
    }
  }
}

}  // namespace
}  // namespace pks2inp

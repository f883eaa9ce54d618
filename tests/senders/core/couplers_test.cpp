/*
 * Sends couplers between the joints of one small mechanism and compares the recorded calls for two
 * solver modes, in which a joint is described either by its markers and bodies or by its id. A
 * full translation then shows that couplers are reported and removed without changing the rest of
 * the result. The last tests fix the order of host reads in the two stages: ClassifyCoupler reads
 * the joints and ratios, and EmitCoupler reads the names, the kind and the user subroutine.
 */
#include "senders/core/couplers.h"

#include <algorithm>

#include "base/tables.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// The expected numbers follow from this chain: a body's cm marker has ten times the body's id, and
// the global frame is marker 10 on body 1. The joint trans, from b.cm to a.cm, therefore reads 30,
// 20, 3, 2.
const std::string kMechanism =
    Concat(Ground(), ", ", Body("a", 2), ", ", Body("b", 3), ", ", Body("c", 4), ", ",
           Joint("rev", 5, "RevJoint", "a.cm", "Global_Frame"), ", ",
           Joint("trans", 6, "TransJoint", "b.cm", "a.cm"), ", ",
           Joint("cyl", 7, "CylJoint", "c.cm", "b.cm"));

std::string Coupler(std::string_view name, int id, std::string_view type,
                    std::string_view more = "") {
  // The raw string needs the delimiter x because USER(1) followed by a quote would end a plain
  // one. There is no dir2, and dir1 is T although j1 is a revolute joint, so the tests can tell a
  // direction that is read from one that the joint's type fixes.
  return Entity(name, "Coupler", id,
                Concat(R"("$label": "C", "itype": ")", type, R"x(",
      "j1": "@rev", "j2": "@trans", "j3": "@cyl", "dir1": "T", "dir3": "TRANS",
      "ratio": 1.5, "ratio2": -2, "usr_sub": "USER(1)", "local_dll": "lib",
      "local_funcname": "F", "local_der1_funcname": "F1", "local_der2_funcname": "F2")x",
                       more.empty() ? "" : ", ", more));
}

class Couplers : public TraversalTest {
 protected:
  Lines Sent(JsonMembers members) {
    // The mechanism goes in last, so the couplers refer to joints that come after them in the
    // model.
    members.push_back(kMechanism);
    Traverse(members);
    Lines calls = writer.calls;
    std::erase_if(calls, [](const std::string& call) { return call.find("Coupler") == call.npos; });
    return calls;
  }

  // In the reverse of the order in which the kinds are sent.
  Lines SentOfEveryKind(std::string_view solverMode) {
    // The type 4JOINT matches no kind, so the coupler odd is missing from the expected calls of
    // both solver modes. Only u3 turns on its local library, though all of them name one.
    return Sent({SolverMode(solverMode), Coupler("odd", 9, "4JOINT"),
                 Coupler("u3", 4, "3JOINT", R"("user": true, "use_local_dll": true)"),
                 Coupler("c3", 3, "3JOINT"), Coupler("u2", 2, "2JOINT", R"("user": true)"),
                 Coupler("c2", 1, "2JOINT")});
  }
};

TEST_F(Couplers, AreSentWithTheMarkersAndBodiesOfTheirJoints) {
  // Each joint gives its two markers, their two bodies and a direction letter. The revolute joint
  // yields R in spite of dir1 being T, and the cylindrical joint turns TRANS into T. The user
  // forms carry the subroutine's text in place of the ratios, and the library is empty unless it
  // is turned on.
  const std::string two = "20, 10, 2, 1, 'R', 30, 20, 3, 2, 'T', ";
  const std::string three = two + "40, 30, 4, 3, 'T', ";
  EXPECT_THAT(
      SentOfEveryKind("ABAQUS"),
      ElementsAre(
          R"(SendOffTwoJointCoupler(1, 0, 1, "c2", "C", )" + two + "1.5)",
          R"(SendOffUserSubTwoJointCoupler(2, "u2", "C", )" + two + R"x("USER(1)", ""))x",
          R"(SendOffThreeJointCoupler(1, 0, 3, "c3", "C", )" + three + "1.5, -2)",
          R"(SendOffUserSubThreeJointCoupler(4, "u3", "C", )" + three + R"x("USER(1)", "lib"))x"));
}

TEST_F(Couplers, AreSentWithTheIdsOfTheirJointsToTheNativeSolver) {
  // Joint ids 5, 6 and 7 replace the markers and bodies. Unlike the other form, the user calls
  // also name three routines: the defaults for u2, which has no local library turned on, and the
  // model's own F, F1 and F2 for u3.
  EXPECT_THAT(
      SentOfEveryKind("Varnost"),
      ElementsAre(
          R"(SendOffTwoJointCouplerNative(1, "c2", "C", 5, 'R', 6, 'T', 1.5))",
          R"(SendOffUserSubTwoJointCouplerNative(2, "u2", "C", 5, 'R', 6, 'T', )"
          R"x("USER(1)", "", "COUSUB", "COUXX", "COUXX2"))x",
          R"(SendOffThreeJointCouplerNative(3, "c3", "C", 5, 'R', 6, 'T', 7, 'T', 1.5, -2))",
          R"(SendOffUserSubThreeJointCouplerNative(4, "u3", "C", 5, 'R', 6, 'T', 7, 'T', )"
          R"x("USER(1)", "lib", "F", "F1", "F2"))x"));
}

TEST_F(Couplers, TakeTheirTypeAndDirectionsFromTheirPairAndMayLackAnything) {
  // The pair's ROT wins over the side's T, and the side's dir2 is ignored because the pair has
  // none, which gives 0. The ratio 2 is the side's own, and the pair's user flag does not make it
  // a user coupler. On the right, a ball joint has no direction letter, and the missing second
  // joint and ratio become zeros.
  EXPECT_THAT(Sent({Joint("ball", 8, "BallJoint", "a.cm", "b.cm"), R"(
      "pair": {"$type": "CouplerPair", "itype": "2JOINT", "dir1": "ROT", "user": true, "ratio": 9,
               "l": {"$type": "Coupler", "id": 1, "j1": "@cyl", "j2": "@cyl", "dir1": "T",
                     "dir2": "T", "ratio": 2},
               "r": {"$type": "Coupler", "id": 2, "j1": "@ball"}})"}),
              ElementsAre(EndsWith("40, 30, 4, 3, 'R', 40, 30, 4, 3, 0, 2)"),
                          EndsWith("20, 30, 2, 3, 0, 0, 0, 0, 0, 0, 0)")));
}

using TranslatedCouplers = TranslationTest;

TEST_F(TranslatedCouplers, AreReportedAndLeaveNoTraceInTheDeckOrTheSummary) {
  const auto from = [](const Lines& lines, std::string_view text) {
    const auto first = std::ranges::find_if(
        lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    // If the text is not found, the failure is recorded here and the result is an empty list, so
    // two missing sections cannot pass as equal.
    EXPECT_NE(first, lines.end()) << text;
    return Lines(first, lines.end());
  };
  // The mechanism without couplers gives the reference. Its sections are copied out before the
  // second translation puts new text in the deck and the log.
  Translate({kMechanism});
  const Lines plainDeck = from(deck, "RIGID BODIES");
  const Lines plainSummary = from(log, "Model Summary");

  Translate({kMechanism, Coupler("c1", 1, "2JOINT"), Coupler("c2", 2, "2JOINT"),
             Coupler("c3", 3, "3JOINT"), Coupler("u2", 4, "2JOINT", R"("user": true)")});
  EXPECT_THAT(log, HasLines({" Sending off   2 two-joint coupler constraints ...",
                             "WARNING: SendOffUserSubTwoJointCoupler unused for the selected "
                             "solver.",
                             " Sending off   1 three-joint coupler constraints ...", "",
                             "WARNING: Three-joint coupler constraint NOT supported. This element "
                             "will not be translated!"}));
  // Four couplers go in, but the removal message counts 2, the number of plain two-joint ones. The
  // user coupler and the three-joint coupler have their own warnings above.
  EXPECT_THAT(log, HasLines({"", "WARNING: Coupler constraint NOT supported in the solver!",
                             "         The coupler(s) will NOT be preserved in translation!",
                             "         Translation will continue but the translated model",
                             "         differs and may lead to unexpected behavior.",
                             "         Removing 2 coupler constraint(s) ..."}));
  EXPECT_EQ(from(log, "Model Summary"), plainSummary);
  EXPECT_EQ(from(deck, "RIGID BODIES"), plainDeck);
}

// The ids of the first two joints, then their markers and bodies, then their kinds, then the ratio;
// the third joint the same way, after them.
TEST_F(Couplers, AskForTheirJointsIdsThenEndsThenKinds) {
  Load({kMechanism, Coupler("c3", 3, "3JOINT")});
  const Lines asked = AskedForBy(ClassifyCoupler, "c3");
  // The position of a member's nth reading.
  const auto at = [&asked](std::string_view member, int nth = 1) {
    // Counts matches from 1, since members such as i.id and type are read once for each joint. A
    // reading that does not exist fails the test and gives -1.
    for (int k = 0, seen = 0; k < Count(asked); ++k) {
      if (asked[k] == member && ++seen == nth) return k;
    }
    ADD_FAILURE() << member << " is not asked for " << nth << " times";
    return -1;
  };
  // The second b2.id is the last end of the second joint, and the third i.id belongs to the third
  // joint. Other reads may lie between these; only their relative order is checked.
  const int order[] = {at("j1.id"),   at("j2.id"),   at("i.id"),  at("b2.id", 2),
                       at("type"),    at("type", 2), at("ratio"), at("j3.id"),
                       at("i.id", 3), at("type", 3), at("ratio2")};
  EXPECT_TRUE(std::ranges::is_sorted(order));
}

// "itype", through the pair, then "user"; a user coupler then its texts, the library's only when
// it has one. The solver mode changes what is sent, not what is asked for.
TEST_F(Couplers, AreAskedForTheirKindThenWhetherAUserSubroutineCouplesThem) {
  const auto emit = [](ModelTraversal& traversal, int index, int count, pksIObject& coupler) {
    // One default record takes the place of a classified coupler, so no reads of joints or ratios
    // appear in the expected lists.
    EmitCoupler(traversal, index, count, coupler, std::vector<CouplerRecord>(1));
  };
  const Lines start = {"GetFullLocalLabel(k)", "GetVarname(k)", "itype", "user"};
  Lines local = start;
  local.insert(local.end(), {"usr_sub", "use_local_dll", "local_dll", "local_funcname",
                             "local_der1_funcname", "local_der2_funcname"});
  Lines byDefault = start;
  byDefault.insert(byDefault.end(), {"usr_sub", "use_local_dll"});
  for (const char* mode : {"ABAQUS", "Varnost"}) {
    Load({SolverMode(mode), kMechanism, Coupler("k", 1, "2JOINT")});
    EXPECT_EQ(AskedForBy(emit, "k"), start) << mode;
    Load({SolverMode(mode), kMechanism,
          Coupler("k", 1, "3JOINT", R"("user": true, "use_local_dll": true)")});
    EXPECT_EQ(AskedForBy(emit, "k"), local) << mode;
    Load({SolverMode(mode), kMechanism, Coupler("k", 1, "2JOINT", R"("user": true)")});
    EXPECT_EQ(AskedForBy(emit, "k"), byDefault) << mode;
  }
}

}  // namespace
}  // namespace pks2inp

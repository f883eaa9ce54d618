/*
 * Runs small models of force elements through the translation and compares the recorded SendOff
 * calls with literal text. Distinct builds an element whose component values all differ, Sent puts
 * such elements into a fixed scene and returns the force and torque calls, and Groups spells the
 * arguments that the general forms take for their expressions. The same elements are sent in the
 * modes "ABAQUS" and "Varnost", which get different calls for them. The last test calls EmitForce
 * directly, to pin the order in which the host is asked for members.
 */
#include "senders/core/forces.h"

#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Tests call Sent twice with different modes and expect exact lists, so a traversal has to start
// from an empty record of calls.
class ForceSenders : public TraversalTest {
 protected:
  // The calls of forces and torques, without their "SendOff".
  Lines Sent(std::string_view mode, JsonMembers forces) {
    // The scene goes in front of the elements that refer to it: Distinct points jfloat at marker
    // mf, id 12, and rm at ref.cm, which appears as 30 in the expected calls. The list is taken by
    // value, so a caller can pass the same one again for another mode.
    forces.insert(forces.begin(),
                  {SolverMode(mode), ArmOnGround(), Body("ref", 3), Marker("mf", 12, "B_Ground")});
    Traverse(forces);
    Lines sent;
    for (const std::string& call : writer.Calls("SendOff")) {
      if (call.find("Force") != call.npos || call.find("Torque") != call.npos) {
        // "SendOff" has seven characters, so SendOffConstantScalarForce(...) is kept as
        // ConstantScalarForce(...).
        sent.push_back(call.substr(7));
      }
    }
    return sent;
  }
};

// Every id and every value differs from the others.
std::string Distinct(std::string_view type, ElementMembers members = {},
                     std::string_view name = "f") {
  // insert leaves a key that is already present alone, so what the caller gives wins over these
  // defaults.
  members.insert({{"jfloat", R"("@mf")"}, {"rm", R"("@ref.cm")"}, {"usr_sub", R"("U")"}});
  int value = 0;
  for (const char* component : {"fx", "fy", "fz", "tx", "ty", "tz", "f", "t"}) {
    // The counter advances even when the insertion is refused, which keeps the numbering fixed: fx
    // to tz are 1 to 6, f is 7 and t is 8. With ty given as an expression, the torque part reads
    // 4, TIME, 6.
    members.insert({component, Lin(Concat(++value))});
  }
  return Force(name, 9, type, members);
}

// The property groups of expressions.
std::string Groups(const Lines& expressions) {
  // Each expression becomes six arguments: true and its text, then false, two empty strings and 0
  // for the curve that is not used. The leading comma lets the result follow an argument list that
  // is still open.
  std::string text;
  for (const std::string& e : expressions) text += ", true, \"" + e + R"(", false, "", "", 0)";
  return text;
}

const ElementMembers::value_type kActionOnly = {"action_only", "true"};
const ElementMembers::value_type kUser = {"user", "true"};

// Five types, three forms and two settings of action_only make 30 elements, and in this mode each
// gives one call. The types are listed in the reverse of the order in which their kinds are sent,
// so a sender that just followed the model would fail.
TEST_F(ForceSenders, SendTheListsInOrderEachThroughItsOperation) {
  JsonMembers forces;
  for (const char* type : {"SC_TORQUE", "LOA_FORCE", "FORCE_AND_TORQUE", "TORQUE", "FORCE"}) {
    const std::string e = Expr("TIME");
    for (ElementMembers members :
         std::vector<ElementMembers>{{kUser}, {{"fx", e}, {"tx", e}, {"f", e}, {"t", e}}, {}}) {
      forces.push_back(Distinct(type, members, Concat('f', forces.size())));
      // The loop variable is a copy, so this adds the flag after the first push and yields the
      // same element once without and once with it.
      members.insert(kActionOnly);
      forces.push_back(Distinct(type, members, Concat('f', forces.size())));
    }
  }
  Lines expected;
  for (const char* action : {"ActionOnly", "ActionReaction"}) {
    for (const char* form : {"Constant", "General", "UserSub"}) {
      for (const char* kind : {"Force", "Torque", "ForceTorque"}) {
        expected.push_back(Concat(action, form, kind));
      }
    }
  }
  // Index 4 is ActionOnlyGeneralTorque and index 5 is ActionOnlyGeneralForceTorque. Here the
  // combined kind comes before the torque, while the ActionReaction calls at 13 and 14 keep the
  // regular order.
  std::swap(expected[4], expected[5]);
  for (const char* form : {"Constant", "General"}) {
    // Two of each, since the name of a scalar call does not tell an element with action_only from
    // one without.
    expected.insert(expected.end(), 2, Concat(form, "ScalarForceNative"));
    expected.insert(expected.end(), 2, Concat(form, "ScalarTorqueNative"));
  }
  // The user scalars alternate between force and torque instead of coming in twos, which fits a
  // grouping by action_only before the kind.
  for (int twice = 0; twice < 2; ++twice) {
    expected.insert(expected.end(), {"UserSubScalarForceNative", "UserSubScalarTorqueNative"});
  }
  Lines operations = Sent("Varnost", forces);
  for (std::string& call : operations) call.erase(call.find('('));
  EXPECT_EQ(operations, expected);
}

// In "ABAQUS" mode one element gives a force call with 1, 2, 3 and a torque call with 4, 5, 6,
// both under the same id and names. In "Varnost" mode a single call holds all six values and drops
// the count, the index and the body ids.
TEST_F(ForceSenders, SplitAForceAndTorqueButForTheNativeSolver) {
  const std::string constant = Distinct("FORCE_AND_TORQUE", {kActionOnly});
  EXPECT_THAT(Sent("ABAQUS", {constant}),
              ElementsAre(R"(ActionOnlyConstantForce(1, 0, 9, "f", "f", 21, 30, 2, 3, 1, 2, 3))",
                          R"(ActionOnlyConstantTorque(1, 0, 9, "f", "f", 21, 30, 2, 3, 4, 5, 6))"));
  EXPECT_THAT(
      Sent("Varnost", {constant}),
      ElementsAre(R"(ActionOnlyConstantForceTorque(9, "f", "f", 21, 30, 1, 2, 3, 4, 5, 6))"));

  // One component that is not linear makes both halves general.
  const std::string general = Distinct("FORCE_AND_TORQUE", {{"ty", Expr("TIME")}});
  // Count 1, index 0 and id 9, the name and the label, then the markers 21, 12 (jfloat) and 30
  // (rm) and the bodies 2, 1 and 3. The action-only calls above have neither marker 12 nor body 1.
  const std::string head = R"((1, 0, 9, "f", "f", 21, 12, 30, 2, 1, 3)";
  EXPECT_THAT(Sent("ABAQUS", {general}),
              ElementsAre("ActionReactionGeneralForce" + head + Groups({"1", "2", "3"}) + ')',
                          "ActionReactionGeneralTorque" + head + Groups({"4", "TIME", "6"}) + ')'));
  EXPECT_THAT(Sent("Varnost", {general}),
              ElementsAre(R"(ActionReactionGeneralForceTorque(9, "f", "f", 21, 12, 30)" +
                          Groups({"1", "2", "3", "4", "TIME", "6"}) + ')'));
}

// A user element is not split, even in "ABAQUS" mode: g gives one ForceTorque call. The bushing
// goes out as an action-reaction force although it has action_only, with 0 in the place of jfloat
// and marker 11 as its reference.
TEST_F(ForceSenders, SendUserForcesAndUserBushingsWithTheirRoutines) {
  // With use_local_dll set, "F" replaces the default routine name VFOSUB, and the absent local_dll
  // is sent as an empty string. The elements without the flag send null there.
  const ElementMembers local = {
      kUser, kActionOnly, {"use_local_dll", "true"}, {"local_funcname", R"("F")"}};
  EXPECT_THAT(
      Sent("ABAQUS", {Distinct("TORQUE", {kUser}, "t"), Distinct("FORCE_AND_TORQUE", {kUser}, "g"),
                      Distinct("FORCE", local),
                      Bushing("b", 8, {kUser, kActionOnly, {"usr_type", R"("VFORCE")"}})}),
      ElementsAre(
          R"(ActionOnlyUserSubForce(1, 0, 9, "f", "f", 21, 30, 2, 3, "U", "", "F"))",
          R"(ActionReactionUserSubForce(1, 0, 8, "b", "b", 21, 0, 11, 2, 1, 1, "", null, "VFOSUB"))",
          R"(ActionReactionUserSubTorque(1, 0, 9, "t", "t", 21, 12, 30, 2, 1, 3, "U", null, "VTOSUB"))",
          R"(ActionReactionUserSubForceTorque(1, 0, 9, "g", "g", 21, 12, 30, 2, 1, 3, "U", null, "GFOSUB"))"));
}

TEST_F(ForceSenders, SendScalarForcesInTheFormOfTheSolverMode) {
  const JsonMembers forces = {Distinct("SC_TORQUE", {}, "c"),
                              Distinct("LOA_FORCE", {{"f", Expr("TIME")}}, "g"),
                              Distinct("LOA_FORCE", {kUser}),
                              R"("p": {"$type": "ForcePair", "action_only": true, )" +
                                  Distinct("SC_TORQUE", {kUser}, "l") + '}'};
  EXPECT_THAT(
      Sent("ABAQUS", forces),
      ElementsAre(R"(ConstantScalarTorque(1, 0, 9, "c", "c", 21, 11, 2, 1, 8))",
                  R"(GeneralScalarForce(1, 0, 9, "g", "g", 21, 11, 2, 1)" + Groups({"TIME"}) + ')',
                  R"(UserSubScalarTorque(1, 0, 9, "p.l", "p.l", 21, 11, 2, 1, "U", null))",
                  R"(UserSubScalarForce(1, 0, 9, "f", "f", 21, 11, 2, 1, "U", null))"));
  EXPECT_THAT(
      Sent("Varnost", forces),
      ElementsAre(
          R"(ConstantScalarTorqueNative(9, "c", "c", 21, 11, 8, false))",
          R"(GeneralScalarForceNative(9, "g", "g", 21, 11)" + Groups({"TIME"}) + ", false)",
          R"(UserSubScalarTorqueNative(9, "p.l", "p.l", 21, 11, true, "U", null, "SFOSUB"))",
          R"(UserSubScalarForceNative(9, "f", "f", 21, 11, false, "U", null, "SFOSUB"))"));
}

TEST_F(ForceSenders, AnActionOnlyScalarElementIsSaidToGetAReaction) {
  const std::string e = Expr("TIME");
  const JsonMembers forces = {Distinct("SC_TORQUE", {kActionOnly}, "c"),
                              Distinct("LOA_FORCE", {kActionOnly, {"f", e}}, "g"),
                              Distinct("LOA_FORCE", {kActionOnly, kUser}, "u"),
                              Distinct("LOA_FORCE", {}, "r")};
  const auto warning = [](std::string_view name) {
    return Concat(
        R"(WriteLogMessage("WARNING: [)", name, "] (", name,
        R"(, id 9) is action-only, but is translated with a reaction on its J marker!"))");
  };
  // Sent would drop the log messages, so the scene is built by hand here and the scalar calls are
  // picked out together with them.
  JsonMembers model = {SolverMode("ABAQUS"), ArmOnGround(), Body("ref", 3),
                       Marker("mf", 12, "B_Ground")};
  model.insert(model.end(), forces.begin(), forces.end());
  Traverse(model);
  Lines scalar;
  for (const std::string& call : writer.calls) {
    if (call.find("Scalar") != call.npos || call.starts_with("WriteLog")) scalar.push_back(call);
  }
  // Each warning directly follows the call that it concerns. The user element u gets none despite
  // its action_only, and r gets none because it lacks the flag.
  EXPECT_THAT(scalar,
              ElementsAre(StartsWith(R"(SendOffConstantScalarForce(1, 0, 9, "r")"),
                          StartsWith(R"(SendOffConstantScalarTorque(1, 0, 9, "c")"), warning("c"),
                          StartsWith(R"(SendOffGeneralScalarForce(1, 0, 9, "g")"), warning("g"),
                          StartsWith(R"(SendOffUserSubScalarForce(1, 0, 9, "u")")));

  Sent("Varnost", forces);
  EXPECT_THAT(writer.Calls("WriteLogMessage"), testing::IsEmpty());
}

// Binds the kind at compile time, so that the table below can hold plain function pointers of one
// signature.
template <ForceKind kind>
void EmitAs(ModelTraversal& traversal, int index, int count, pksIObject& force) {
  EmitForce(traversal, index, count, force, kind);
}

// Every user element, in every mode, is asked for its library, though not every form carries it.
TEST_F(ForceSenders, AskForTheIdsAndTheLibraryInTheirOrder) {
  const struct {
    std::string_view mode;
    std::string_view type;
    void (*emit)(ModelTraversal&, int, int, pksIObject&);
  } cases[] = {
      {"ABAQUS", "FORCE", EmitAs<ForceKind::Force>},
      {"ABAQUS", "LOA_FORCE", EmitAs<ForceKind::ScalarForce>},
      {"ABAQUS", "SC_TORQUE", EmitAs<ForceKind::ScalarTorque>},
      {"Varnost", "SC_TORQUE", EmitAs<ForceKind::ScalarTorque>},
  };
  for (const auto& c : cases) {
    Load({SolverMode(c.mode), ArmOnGround(), Body("ref", 3), Marker("mf", 12, "B_Ground"),
          Distinct(c.type, {kUser, {"use_local_dll", "true"}})});
    Lines ids;
    for (const std::string& path : AskedForBy(c.emit, "f")) {
      if (path.ends_with("id") || path.starts_with("use_") || path.starts_with("local_") ||
          path == "usr_sub") {
        ids.push_back(path);
      }
    }
    // The library is asked for before usr_sub, although the calls carry the routine first. The
    // scalar types are asked for rm.id and jfloat.id too, whose values their calls do not contain.
    EXPECT_THAT(
        ids, ElementsAre("id", "i.id", "j.id", "rm.id", "jfloat.id", "b1.id", "b2.id", "rm.body.id",
                         "use_local_dll", "local_dll", "local_funcname", "usr_sub"))
        << c.mode << ' ' << c.type;
  }
}

}  // namespace
}  // namespace pks2inp

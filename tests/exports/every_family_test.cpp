// Tests on a model that has every family of entities: the order of the calls, and what a failing
// host, garbled members and the process's locale can do to the exports.

#include <nlohmann/json.hpp>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <random>
#include <sstream>

#include "access/objects.h"
#include "standin/loader.h"
#include "tests/support/deck_checker.h"
#include "tests/support/numbering_run.h"
#include "tests/support/translation_test.h"
#include "traversal/traverse_model.h"

namespace pks2inp {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr char kModelFile[] = PKS_TEST_DATA "/every_family.json";

// The samples below are the same in every run. --gtest_random_seed=N takes others.
int Seed() { return GTEST_FLAG_GET(random_seed); }

// Keeps the model as JSON that a test may change before Open loads it into the host; a later
// change has no effect until the next Open. The usual path is Prepare, then WriteDeck or Traverse,
// then a look at the deck, the log or the recorded calls.
class EveryFamily : public TranslationTest {
 protected:
  void Open() {
    std::istringstream text(json.dump());
    HostTest::Open(standin::LoadModel(text, kModelFile));
  }

  void UpdateFlexibleBodies() {
    for (const char* name : {"strut", "panel"}) {
      const ObjectHandle body = Get(name);
      if (!body) continue;
      UpdateFlexbodyData(ChildOf(*body, "flex").As<pksIFlexbody>().Get());
      ValidateFlexbodyConnections(body.Get());
    }
  }

  // What the host does before it asks for a translation.
  void Prepare() {
    Open();
    RunNumbering(*hostModel);
    UpdateFlexibleBodies();
  }

  void WriteDeck() {
    log.clear();
    // Without this, a run that writes no deck would be judged by the deck of the run before.
    std::filesystem::remove("deck.inp");
    // WriteModel must report success even when FailAcross makes a host call fail in it.
    EXPECT_TRUE(WriteModel(root.Get()));
    deck = SplitLines(ReadFile("deck.inp"));
  }

  // The paths that MBS_Writer never asks for.
  void TraverseForAnotherSolver() {
    RecordingWriter other;
    other.wantsSpanningTree = other.wantsMetaFile = true;
    other.reportLevel = 2;
    other.flexBodyFormat = FlexBodyFormat::NativeModal;
    other.entityFormat = EntityFormat::General;
    try {
      // A failed host call may end the walk with a runtime_error that says "refused"; other
      // exceptions escape and fail the test.
      Traverse(other);
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("refused"));
    }
  }

  void Traverse(RecordingWriter& writer) {
    // The traversal gets a raw pointer to the session, so the handle must outlive it; locals are
    // destroyed in reverse order, which sees to that.
    const Handle<qzISession> session = HostSession();
    ModelTraversal traversal(writer.Api(), session.Get(), *root);
    TraverseModel(traversal);
  }

  Lines Conditions() const {
    Lines conditions;
    for (const char* path : {"run.first._expr", "run.second._expr"}) {
      const auto member = Get(path).As<pksIDataMember>();
      conditions.push_back(member ? member->GetRawExpression() : "");
    }
    return conditions;
  }

  void ExpectNothingLeftBehind(const Lines& conditions) const {
    EXPECT_EQ(standin::TheHost().liveHandles, 1);  // the root's
    EXPECT_EQ(standin::TheHost().openIterations, 0);
    // Compares the raw texts of the two expressions with those read before the work, so a change
    // left in the model is caught.
    EXPECT_EQ(Conditions(), conditions);
  }

  // Makes one host call fail in each run, for calls that are spread evenly over the work.
  template <class Work>
  void FailAcross(int runs, Work work) {
    standin::Host& host = standin::TheHost();
    // Read before the count is taken, so that host calls made here are not counted as work.
    const Lines conditions = Conditions();
    const std::int64_t before = host.calls;
    work();
    const std::int64_t calls = host.calls - before;
    // The + 1 keeps the stride above zero and the number of failures at or below runs. With 1000
    // calls and 60 runs it is 16 + 1 = 17; a seed of 0 then fails calls 1, 18, 35 and so on, 59 in
    // all.
    const std::int64_t stride = calls / runs + 1;
    for (std::int64_t n = 1 + Seed() % stride; n <= calls; n += stride) {
      SCOPED_TRACE(Concat("call ", n, " of ", calls));
      // failingCall is compared with the host's running count, so n is added to the calls made so
      // far.
      host.failingCall = host.calls + n;
      work();
      // Cleared before the checks, which use the host themselves.
      host.failingCall = 0;
      ExpectNothingLeftBehind(conditions);
    }
  }

  // The deck without its date.
  Lines TimelessDeck() {
    WriteDeck();
    deck.at(1).clear();
    return deck;
  }

  // Read anew for each test, as each gets its own fixture. The ordered type keeps the members in
  // file order when Open dumps them.
  Json json = Json::parse(ReadFile(kModelFile));
};

// An operation in the other solver modes, and the one in the native mode. A repeat counts once.
struct Call {
  const char* other;
  // One name stands for both modes. A null pointer means that the mode has no such call:
  // LinearBushing with nullptr is left out in native mode, and nullptr first marks a call of the
  // native mode alone.
  const char* native = other;
};

// clang-format off
const Call kOrderOfCalls[] = {
    {"SetLogStream"}, {"DataSet"}, {"BeginSendOffModelData"}, {"ApiVersion"}, {"SimulationEndTime"},
    {"SimulationSteps"}, {"QueryWriterKind"}, {"QuerySpanningTree"}, {"ModelUnits"}, {"Gravity"},
    {"Marker"}, {"RigidBody"},
    {"QueryFlexBodyFormat"}, {"FlexBody"}, {"FlexCMSInfo"}, {"FlexModalMtxFileName"}, {"FlexNodeInfo"},
    {"QueryFlexBodyFormat"}, {"FlexBody"}, {"FEABody"}, {"PointMass"}, {"EndSendOffBodies"},
    {"XYCurve"}, {"ParamCurvePoints"}, {"UserSubParamSurface"}, {"DeformableSurface"},
    {"DeformableCurve"}, {"SolverString"}, {"SolverVariable"},
    {"SolverXArray"}, {"SolverYArray"}, {"SolverControlInputArray"}, {"SolverUArray"},
    {"SolverICArray"}, {"SolverControlOutputArray"}, {"StateEquation"}, {"SolverDiff"}, {"ControlSISO"},
    {"BeginSendOffJoints"}, {"FreeJoint"}, {"CylindricalJoint"}, {"RevoluteJoint"}, {"RevoluteJointIC"},
    {"SphericalJoint"}, {"TranslationalJoint"}, {"PointToCurveJoint"},
    {"ConstantJointMotion"}, {"ExpressionJointMotion"}, {"CurveJointMotion"}, {"UserSubJointMotion"},
    {"ConstantMarkerMotion"}, {"ExpressionMarkerMotion"}, {"CurveMarkerMotion"}, {"UserSubMarkerMotion"},
    {"TwoJointCoupler", "TwoJointCouplerNative"},
    {"UserSubTwoJointCoupler", "UserSubTwoJointCouplerNative"},
    {"ThreeJointCoupler", "ThreeJointCouplerNative"},
    {"UserSubThreeJointCoupler", "UserSubThreeJointCouplerNative"},
    {"Matrix"}, {"MultiPointForce"}, {"Matrix"}, {"UserConstraint"}, {"Gear"}, {"Sensor"},
    {"LinearTranslationalSpringDamper"}, {"LinearRotationalSpringDamper"},
    {"GeneralTranslationalSpringDamper", "GeneralScalarForceNative"},
    {"GeneralRotationalSpringDamper", "GeneralScalarTorqueNative"},
    {"UserSubTranslationalSpringDamper"}, {"UserSubRotationalSpringDamper"},
    {"CircularBeam"}, {"RectangularBeam"}, {"GeneralBeam"},
    {"UserSubField"}, {"LinearBushing", nullptr}, {"GeneralBushing", "ActionReactionGeneralForceTorque"},
    {"ActionOnlyConstantForce"}, {"ActionOnlyConstantTorque"}, {nullptr, "ActionOnlyConstantForceTorque"},
    {"ActionOnlyGeneralForce"}, {nullptr, "ActionOnlyGeneralForceTorque"}, {"ActionOnlyGeneralTorque"},
    {"ActionOnlyUserSubForce"}, {"ActionOnlyUserSubTorque"}, {"ActionOnlyUserSubForceTorque"},
    {"ActionReactionConstantForce"}, {"ActionReactionConstantTorque"},
    {nullptr, "ActionReactionConstantForceTorque"},
    {"ActionReactionGeneralForce"}, {"ActionReactionGeneralTorque"},
    {nullptr, "ActionReactionGeneralForceTorque"},
    {"ActionReactionUserSubForce"}, {"ActionReactionUserSubTorque"}, {"ActionReactionUserSubForceTorque"},
    {"ConstantScalarForce", "ConstantScalarForceNative"}, {"ConstantScalarTorque", "ConstantScalarTorqueNative"},
    {"GeneralScalarForce", "GeneralScalarForceNative"}, {"GeneralScalarTorque", "GeneralScalarTorqueNative"},
    {"UserSubScalarForce", "UserSubScalarForceNative"}, {"UserSubScalarTorque", "UserSubScalarTorqueNative"},
    {"UserSubScalarForce", "UserSubScalarForceNative"}, {"UserSubScalarTorque", "UserSubScalarTorqueNative"},
    {"Field"}, {"Contact"},
    {"CylinderGraphic"}, {"SphereGraphic"}, {"CenterBoxGraphic"}, {"CylinderGraphic"}, {"MeshGraphic"},
    {"OutlineGraphic"}, {"SpringGraphic"},
    {"EntityOutputRequest"}, {"ComponentOutput"}, {"ExpressionRequest"}, {"UserSubRequest"},
    {"Template"}, {"InitialPositionFile"}, {"QueryMetaFile"},
    {"ResetMotionCommand"}, {"ResimulateCommand"}, {"SimulateCommand"}, {"EndSendOffCommands"},
    {"EndSendOffModelData"},
};
// clang-format on

// Without "SendOff", and without the calls that accompany each beam and each request.
Lines OrderOfCalls(const RecordingWriter& writer) {
  Lines order;
  for (std::string name : writer.Operations()) {
    if (name.starts_with("SendOff")) name.erase(0, 7);
    if (name == "QueryEntityFormat" || name == "DisplacementRequest" || name == "VelocityRequest" ||
        name == "RequestOutputId")
      continue;
    // Only neighbours are merged, which is why Matrix stands twice in the table, before and after
    // MultiPointForce.
    if (order.empty() || order.back() != name) order.push_back(name);
  }
  return order;
}

TEST_F(EveryFamily, IsSentInTheFixedOrderInBothSolverModes) {
  for (const bool native : {false, true}) {
    json["SolverMode"]["value"] = native ? "Varnost" : "ABAQUS";
    Prepare();
    RecordingWriter writer;
    writer.wantsSpanningTree = true;
    Traverse(writer);
    Lines expected;
    for (const Call& call : kOrderOfCalls) {
      if (const char* name = native ? call.native : call.other) expected.push_back(name);
    }
    EXPECT_THAT(OrderOfCalls(writer), testing::ElementsAreArray(expected));
  }
}

TEST_F(EveryFamily, GivesTheSameSoundDeckAgainAndWithADecimalComma) {
  Prepare();
  const Lines first = TimelessDeck();
  const Lines firstLog = log;
  EXPECT_THAT(log, Contains("TRANSLATION COMPLETED"));
  EXPECT_THAT(CheckDeck(first), testing::IsEmpty());
  ReadDeck();
  EXPECT_EQ(TimelessDeck(), first);

  // Makes C++ streams write 1234567 as 1.234.567 and 0.5 as 0,5. The grouping is a byte of value
  // 3, not the digit.
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // Loaded before the locale changes, so the comma applies to numbering, the flexible bodies and
  // the translation, not to the load.
  Open();
  // The locale owns the facet and deletes it. A locale built this way has no name, so it does not
  // reach the C library, which needs the setlocale below.
  std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  setenv("LOCPATH", PKS_LOCALES, 1);
  std::setlocale(LC_ALL, "de_DE");
  // Shows that the C locale did change; setlocale merely returns null when it fails, and the
  // comparison below would then prove little.
  EXPECT_EQ(std::to_string(0.5), "0,500000");
  RunNumbering(*hostModel);
  UpdateFlexibleBodies();
  EXPECT_EQ(TimelessDeck(), first);
  EXPECT_EQ(log, firstLog);
  // The classic locale has a name, so this resets the C library's locale as well, for the tests
  // that follow.
  std::locale::global(std::locale::classic());
}

TEST_F(EveryFamily, ATranslationSurvivesAFailingHostCall) {
  Prepare();
  // The model is not loaded again between failures, so each run also shows that the one before
  // left it usable.
  FailAcross(60, [this] { WriteDeck(); });
}

TEST_F(EveryFamily, AWalkForAnotherSolverSurvivesAFailingHostCall) {
  json["SolverMode"]["value"] = "Varnost";
  Prepare();
  FailAcross(60, [this] { TraverseForAnotherSolver(); });
}

TEST_F(EveryFamily, NumberingAndTheFlexibleBodyExportsSurviveAFailingHostCall) {
  Prepare();
  FailAcross(60, [this] { RunNumbering(*hostModel); });
  FailAcross(100, [this] { UpdateFlexibleBodies(); });
}

// Replaces about one value in thirty, or removes it when the garbage is null. The deck path stays.
void Garble(Json& object, const Json& garbage, std::mt19937& random) {
  // Keys are gathered first because erasing a member would upset the iteration over the object.
  std::vector<std::string> hit;
  for (auto& [key, value] : object.items()) {
    // Type names stay, as does the whole of SolverMode; a $label is open to garbage only when that
    // is a string.
    if (key == "SolverMode" || (key.starts_with('$') && !(key == "$label" && garbage.is_string())))
      continue;
    if (value.is_object()) {
      Garble(value, garbage, random);
    } else if (random() % 30 == 0) {
      hit.push_back(key);
    }
  }
  for (const std::string& key : hit) {
    if (garbage.is_null()) {
      object.erase(key);
    } else {
      object[key] = garbage;
    }
  }
}

class GarbledMembers : public EveryFamily, public testing::WithParamInterface<const char*> {};

TEST_P(GarbledMembers, BreakNothingAndNeverGiveANonFiniteNumberSilently) {
  const Json intact = json;
  // The length of the garbage's text shifts the seed, so texts of different length draw different
  // samples. Made outside the loop, the generator goes on from round to round.
  std::mt19937 random(Seed() * 1000 + std::string_view(GetParam()).size());
  for (int round = 0; round < 6; ++round) {
    json = intact;
    if (round == 0) json["SolverMode"]["value"] = "Varnost";
    Garble(json, Json::parse(GetParam()), random);
    Open();
    // Read after garbling, which may have changed the expressions themselves.
    const Lines conditions = Conditions();
    RunNumbering(*hostModel);
    UpdateFlexibleBodies();
    TraverseForAnotherSolver();
    WriteDeck();
    ExpectNothingLeftBehind(conditions);
    EXPECT_THAT(log, Contains("TRANSLATION COMPLETED"));
    EXPECT_THAT(deck, Not(Contains(testing::StartsWith("*INJECTED"))));
    // A number that is not finite may stand in the deck, but only if a warning says so.
    if (testing::Value(CheckDeck(deck), Contains(HasSubstr("not finite")))) {
      EXPECT_THAT(Warnings(), Contains(HasSubstr("not finite")));
    }
  }
}

// Each text is parsed as JSON: null removes members, the bare numbers other than -1 lie near the
// limits of int and double, and quoted ones arrive as strings. The line break tries to start a
// keyword line, and %s%n would act if a value were used as a printf format.
INSTANTIATE_TEST_SUITE_P(With, GarbledMembers,
                         testing::Values("null", R"("")", "1e308", R"("1e999")", "2147483647", "-1",
                                         "-2147483648", "1e-308", R"("nan")", R"("a\n*INJECTED")",
                                         R"("%s%n")"));

}  // namespace
}  // namespace pks2inp

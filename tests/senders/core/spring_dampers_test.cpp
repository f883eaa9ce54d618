/*
 * Checks how coil and torsion springs are split over linear, general and user calls, and what is
 * read for each. A spring is filed in a list per form, and EmitSpringDamper is told by its
 * SpringForm argument which list it works for. In "ABAQUS" mode a spring with one linear and one
 * other part is sent twice, each call with zeros for what the other carries. In "Varnost" mode it
 * becomes one expression instead. Tests either traverse a model and compare calls, or emit a
 * single spring and compare the members asked for.
 */
#include "senders/core/spring_dampers.h"

#include "access/objects.h"
#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SpringDamperSender = TraversalTest;

const std::string kCurve = Entity("crv7", "Curve", 7);

// Count and index run per form and per spring type. Spring a has an expression as stiffness and a
// linear damping of 2: the linear call carries just the 2, the general one DIST with the length 25
// and the preload 5. Spring t is the reverse case, so its preload of 4 goes with the linear
// stiffness of 30. A spring without members is sent as general with empty texts, while the plain
// SpringDamper element "leaf" gives no call.
TEST_F(SpringDamperSender, SendsEachFormItsShareListByList) {
  Traverse(
      {SolverMode("ABAQUS"), ArmOnGround(), kCurve,
       TorsionSpring("ut", 1, {{"user", "true"}, {"usr_sub", R"("U1")"}, {"local_dll", R"("no")"}}),
       CoilSpring("uc", 2,
                  {{"user", "true"},
                   {"use_local_dll", "true"},
                   {"local_dll", R"("lib")"},
                   {"local_funcname", R"("SUB")"},
                   {"k", Lin("1")}}),
       TorsionSpring("t", 3,
                     {{"kt", Lin("30")}, {"ct", Crv("crv7", "VEL")}, {"ang", "0.5"}, {"t", "4"}}),
       CoilSpring("a", 4, {{"k", Expr("DIST")}, {"c", Lin("2")}, {"len", "25"}, {"f", "5"}}),
       CoilSpring("b", 5, {{"k", Lin("10")}, {"c", Lin("3")}, {"len", "26"}, {"f", "6"}}),
       CoilSpring("bare", 6, {}), ForceElement("leaf", "SpringDamper", 7, {})});
  Lines calls = writer.calls;
  // Matching "Spring" keeps the calls of all three forms in one list, so the order of the forms is
  // compared too.
  std::erase_if(calls, [](const std::string& call) { return call.find("Spring") == call.npos; });
  EXPECT_THAT(
      calls,
      ElementsAre(
          R"(SendOffLinearTranslationalSpringDamper(2, 0, 4, "a", "a", 21, 11, 2, 1, 0, 0, 2, 0))",
          R"(SendOffLinearTranslationalSpringDamper(2, 1, 5, "b", "b", 21, 11, 2, 1, 26, 10, 3, 6))",
          R"(SendOffLinearRotationalSpringDamper(1, 0, 3, "t", "t", 21, 11, 2, 1, 0.5, 30, 0, 4))",
          R"(SendOffGeneralTranslationalSpringDamper(2, 0, 4, "a", "a", 21, 11, 2, 1, 25, 5, )"
          R"(true, "DIST", false, "", "", 0, true, "0", false, "", "", 0))",
          R"(SendOffGeneralTranslationalSpringDamper(2, 1, 6, "bare", "bare", 21, 11, 2, 1, 0, 0, )"
          R"(true, "", false, "", "", 0, true, "", false, "", "", 0))",
          R"(SendOffGeneralRotationalSpringDamper(1, 0, 3, "t", "t", 21, 11, 2, 1, 0.5, )"
          R"(true, "0", false, "", "", 0, false, "", true, "AKI", "VEL", 7))",
          R"(SendOffUserSubTranslationalSpringDamper(1, 0, 2, "uc", "uc", 21, 11, 2, 1, "", "lib", "SUB"))",
          R"(SendOffUserSubRotationalSpringDamper(1, 0, 1, "ut", "ut", 21, 11, 2, 1, "U1", "", ""))"));
}

// The linear call for the stiffness of 10 carries the preload, so the general one sends 0 where f
// is 7, and the preload is not applied twice. The length 27 is sent all the same.
TEST_F(SpringDamperSender, AMixedCoilSpringLeavesItsPreloadToTheLinearFormYetReadsIt) {
  Load({SolverMode("ABAQUS"), ArmOnGround(), kCurve,
        CoilSpring("m", 4,
                   {{"k", Lin("10")}, {"c", Crv("crv7", "VEL")}, {"len", "27"}, {"f", "7"}})});
  const ObjectHandle spring = Get("m");
  // Declared before the traversal that is given its pointer, so it is released after it.
  const Handle<qzISession> session = HostSession();
  ModelTraversal traversal(writer.Api(), session.Get(), *root);
  Lines asked;
  // The hook keeps a reference to the local list, so it is cleared after the emission; left in
  // place, it would write to a list that no longer exists.
  standin::TheHost().childAskedFor = [&asked](std::string_view path, bool /*follow*/) {
    if (path == "f" || path == "len") asked.emplace_back(path);
  };
  EmitSpringDamper(traversal, 0, 1, *spring, SpringForm::General);
  standin::TheHost().childAskedFor = nullptr;
  EXPECT_THAT(asked, ElementsAre("f", "len"));
  EXPECT_THAT(writer.calls,
              ElementsAre(R"(SendOffGeneralTranslationalSpringDamper(1, 0, 4, "m", "m", 21, 11, )"
                          R"(2, 1, 27, 0, true, "0", false, "", "", 0, false, "", true, "AKI", )"
                          R"("VEL", 7))"));
}

// Four springs show when the warning is due. The general torsion call has no argument for a
// preload, so a, with an expression as stiffness and 4.5 as preload, is reported. In b the linear
// call carries it, c has none, and d is a coil spring, whose general call has a place for it.
TEST_F(SpringDamperSender, AGeneralTorsionSpringTellsOfThePreloadThatItCannotCarry) {
  const JsonMembers springs = {
      ArmOnGround(),
      kCurve,
      TorsionSpring("a", 3, {{"kt", Expr("2*DIST")}, {"ct", Lin("1")}, {"t", "4.5"}}),
      TorsionSpring("b", 4, {{"kt", Lin("30")}, {"ct", Crv("crv7", "VEL")}, {"t", "4"}}),
      TorsionSpring("c", 5, {{"kt", Crv("crv7", "DIST")}, {"ct", Lin("1")}}),
      CoilSpring("d", 6, {{"k", Expr("DIST")}, {"c", Lin("2")}, {"f", "5"}})};
  JsonMembers model = springs;
  model.insert(model.begin(), SolverMode("ABAQUS"));
  Traverse(model);
  const std::string warning =
      R"(WriteLogMessage("WARNING: [a] (a, id 3) has a preload that the translation does not )"
      R"(carry with a stiffness that is not linear: 4.5!"))";
  EXPECT_THAT(writer.Calls("WriteLogMessage"), ElementsAre(warning));
  // The warning must come right after the call of its own spring. The assertion keeps sent - 1
  // from reaching before the first call.
  const auto sent = std::ranges::find(writer.calls, warning);
  ASSERT_NE(sent, writer.calls.begin());
  EXPECT_THAT(*(sent - 1), testing::StartsWith(R"(SendOffGeneralRotationalSpringDamper(3, 0, 3,)"));

  // The solver mode has to be the first member for this replacement to work, which is why it was
  // inserted at the front above.
  model.front() = SolverMode("Varnost");  // its expression holds the preload
  Traverse(model);
  EXPECT_THAT(writer.Calls("WriteLogMessage"), IsEmpty());
}

// A linear stiffness is written out with the free value and the preload: 30, 0.5 and 4 give
// -(30)*(AZ(21, 11)-0.5)+ (4) for a torsion spring, while a coil spring uses DM in place of AZ.
// Spring t has no damping, which is enough to make it general, and its text simply ends after the
// preload.
TEST_F(SpringDamperSender, GivesTheNativeSolverAMixedSpringAsOneExpression) {
  Traverse({SolverMode("Varnost"), ArmOnGround(),
            CoilSpring("c", 4, {{"k", Lin("10")}, {"c", Expr("5*V+1")}, {"len", "25"}, {"f", "5"}}),
            TorsionSpring("t", 5, {{"kt", Lin("30")}, {"ang", "0.5"}, {"t", "4"}}),
            TorsionSpring("u", 6, {{"kt", Expr("A")}, {"ct", Lin("3")}})});
  EXPECT_THAT(writer.Calls("SendOffLinear"), IsEmpty());
  const auto call = [](std::string_view start, std::string_view expression) {
    return Concat("SendOffGeneralScalar", start, R"(, 21, 11, true, ")", expression,
                  R"(", false, "", "", 0, false))");
  };
  EXPECT_THAT(writer.Calls("SendOffGeneral"),
              ElementsAre(call(R"(ForceNative(4, "c", "c")", "-(10)*(DM(21, 11)-25)+ (5) -5*V+1"),
                          call(R"(TorqueNative(5, "t", "t")", "-(30)*(AZ(21, 11)-0.5)+ (4)"),
                          call(R"(TorqueNative(6, "u", "u")", "A - (3)*WZ(21, 11, 11)")));
}

// Pins the text down to its blanks: the dash before QUISPL has none after it, the one before
// AKISPL, CUBSPL or LINSPL has one. Numbers that are missing leave their place empty. A curve
// without a curve object empties the whole text when it is the stiffness, but as the damping it
// just drops its own part.
TEST_F(SpringDamperSender, BuildsNativeExpressionsToTheCharacter) {
  const auto curve = [](std::string_view interpolation) { return Crv("crv7", "X", interpolation); };
  const std::string noCurve = R"({"type": "CRV", "int_type": "AKIMA"})";
  const struct {
    std::string k;
    std::string c;
    std::string expression;
  } cases[] = {
      {"{}", "{}", ""},
      {R"({"type": "LIN"})", "{}", "-()*(DM(21, 11)-)+ ()"},
      {Expr("K"), Lin("2"), "K - (2)*VR(21, 11)"},
      {curve("AKIMA"), curve("CUBIC"), "AKISPL( X, 0, 7 ) - CUBSPL( X, 0, 7 )"},
      {curve("CUBIC"), curve("LINEAR"), "CUBSPL( X, 0, 7 ) - LINSPL( X, 0, 7 )"},
      {curve("LINEAR"), curve("QUINTIC"), "LINSPL( X, 0, 7 ) -QUISPL( X, 0, 7 )"},
      {curve("QUINTIC"), curve("AKIMA"), "QUISPL( X, 0, 7 ) - AKISPL( X, 0, 7 )"},
      {curve("other"), curve(""), "X, 0, 7 ) -X, 0, 7 )"},
      {noCurve, Lin("2"), ""},
      {Expr("K"), noCurve, "K"},
  };
  for (const auto& c : cases) {
    Traverse({SolverMode("Varnost"), ArmOnGround(), kCurve,
              CoilSpring("s", 4, {{"k", c.k}, {"c", c.c}})});
    // The leading true and the trailing false show that curves, too, travel inside the expression
    // text and leave the separate curve arguments unused.
    EXPECT_THAT(writer.Calls("SendOffGeneral"),
                ElementsAre(HasSubstr(Concat("true, \"", c.expression, "\", false"))));
  }
}

// The order of reading differs from the order of the arguments: usr_sub is read last but sent
// before the library and the function name.
TEST_F(SpringDamperSender, AsksForTheNamesAndIdsFirstAndForAUsersLibraryBeforeItsText) {
  Load({ArmOnGround(), CoilSpring("s", 6,
                                  {{"user", "true"},
                                   {"use_local_dll", "true"},
                                   {"local_dll", R"("lib")"},
                                   {"local_funcname", R"("F")"},
                                   {"usr_sub", R"("1")"}})});
  const auto user = [](ModelTraversal& traversal, int index, int count, pksIObject& spring) {
    EmitSpringDamper(traversal, index, count, spring, SpringForm::User);
  };
  EXPECT_THAT(AskedForBy(user, "s"),
              ElementsAre("GetFullLocalVarname(s)", "GetFullLocalLabel(s)", "id", "user", "type",
                          "i.id", "j.id", "b1.id", "b2.id", "use_local_dll", "local_dll",
                          "local_funcname", "usr_sub"));
  EXPECT_THAT(
      writer.Calls("SendOffUserSub"),
      ElementsAre(
          R"(SendOffUserSubTranslationalSpringDamper(1, 0, 6, "s", "s", 21, 11, 2, 1, "1", "lib", "F"))"));
}

// Declared ahead because the table below takes its address; the definition has to stay in this
// source file, where the instantiations find it.
template <SpringForm form>
void EmitFrom(ModelTraversal& traversal, int index, int count, pksIObject& spring);

// The list that the classifier filed the spring in decides its form, even where the host's second
// answer to "user" differs from its first: the spring is sent once, never dropped.
TEST_F(SpringDamperSender, TakesTheFormOfItsList) {
  // Each case contradicts the list on purpose. With user false but the user form, the spring goes
  // out as a user call with three empty strings; with user true but the linear form, it goes out
  // with its values 10 and 3.
  const struct {
    const char* user;
    void (*emit)(ModelTraversal&, int, int, pksIObject&);
    const char* sent;
  } cases[] = {
      {"false", EmitFrom<SpringForm::User>,
       R"(SendOffUserSubTranslationalSpringDamper(1, 0, 6, "s", "s", 21, 11, 2, 1, "", "", ""))"},
      {"true", EmitFrom<SpringForm::Linear>,
       R"(SendOffLinearTranslationalSpringDamper(1, 0, 6, "s", "s", 21, 11, 2, 1, 0, 10, 3, 0))"},
  };
  for (const auto& c : cases) {
    Load(
        {ArmOnGround(), CoilSpring("s", 6, {{"user", c.user}, {"k", Lin("10")}, {"c", Lin("3")}})});
    // The record is emptied so that the exact match below sees just the calls of this case.
    writer.calls.clear();
    // What was asked for does not matter here; the call is made for its effect on the writer.
    static_cast<void>(AskedForBy(c.emit, "s"));
    EXPECT_THAT(writer.calls, ElementsAre(c.sent)) << c.user;
  }
}

template <SpringForm form>
void EmitFrom(ModelTraversal& traversal, int index, int count, pksIObject& spring) {
  EmitSpringDamper(traversal, index, count, spring, form);
}

// After the names and ids, the types of the stiffness and the damping, and then what the form
// carries: a linear one the damping's value, the stiffness's, the preload and the free value.
TEST_F(SpringDamperSender, AsksForBothTypesBeforeAnyValue) {
  // Two fully linear springs under the same name and id, so one expected prefix serves every case.
  // They differ in the member names: k, c, f and len against kt, ct, t and ang.
  const std::string coil = CoilSpring("s", 6, {{"k", Lin("10")}, {"c", Lin("3")}});
  const std::string torsion = TorsionSpring("s", 6, {{"kt", Lin("10")}, {"ct", Lin("3")}});
  // A linear form with no linear part stops after the two types. The general coil form reads f and
  // len at once, even when a linear stiffness leaves the preload to the other call. The general
  // torsion form reads ang, and t at the very end, if the stiffness is not linear. For a mixed
  // spring in "Varnost" mode the linear stiffness is read too, followed by len and f, since all of
  // it goes into one expression.
  const struct {
    std::string_view mode;
    void (*emit)(ModelTraversal&, int, int, pksIObject&);
    std::string spring;
    Lines then;
  } cases[] = {
      {"ABAQUS",
       EmitFrom<SpringForm::Linear>,
       coil,
       {"k.type", "c.type", "c.lin", "k.lin", "f", "len"}},
      {"Varnost",
       EmitFrom<SpringForm::Linear>,
       coil,
       {"k.type", "c.type", "c.lin", "k.lin", "f", "len"}},
      {"ABAQUS",
       EmitFrom<SpringForm::Linear>,
       torsion,
       {"kt.type", "ct.type", "ct.lin", "kt.lin", "t", "ang"}},
      {"Varnost",
       EmitFrom<SpringForm::Linear>,
       torsion,
       {"kt.type", "ct.type", "ct.lin", "kt.lin", "t", "ang"}},
      {"ABAQUS",
       EmitFrom<SpringForm::Linear>,
       CoilSpring("s", 6, {{"k", Expr("K")}}),
       {"k.type", "c.type"}},
      {"ABAQUS",
       EmitFrom<SpringForm::General>,
       CoilSpring("s", 6, {{"k", Lin("10")}, {"c", Expr("C")}}),
       {"k.type", "c.type", "f", "len", "c", "type", "expr"}},
      {"ABAQUS",
       EmitFrom<SpringForm::General>,
       TorsionSpring("s", 6, {{"kt", Lin("10")}, {"ct", Expr("C")}}),
       {"kt.type", "ct.type", "ang", "ct", "type", "expr"}},
      // The stiffness's value before the damping's, as the general form carries them.
      {"ABAQUS",
       EmitFrom<SpringForm::General>,
       CoilSpring("s", 6, {{"k", Expr("K")}, {"c", Expr("C")}}),
       {"k.type", "c.type", "f", "len", "k", "type", "expr", "c", "type", "expr"}},
      {"ABAQUS",
       EmitFrom<SpringForm::General>,
       TorsionSpring("s", 6, {{"kt", Expr("K")}, {"ct", Expr("C")}}),
       {"kt.type", "ct.type", "ang", "kt", "type", "expr", "ct", "type", "expr", "t"}},
      // Only to tell of a preload that no form carries.
      {"ABAQUS",
       EmitFrom<SpringForm::General>,
       TorsionSpring("s", 6, {{"kt", Expr("K")}, {"ct", Lin("3")}}),
       {"kt.type", "ct.type", "ang", "kt", "type", "expr", "t"}},
      {"Varnost",
       EmitFrom<SpringForm::General>,
       CoilSpring("s", 6, {{"k", Lin("10")}, {"c", Expr("C")}}),
       {"k.type", "c.type", "k", "type", "lin", "len", "f", "c", "type", "expr"}},
  };
  for (const auto& c : cases) {
    Load({SolverMode(c.mode), ArmOnGround(), c.spring});
    // This part is the same for all forms and modes; "user" is asked for here although the form is
    // already given as an argument.
    Lines expected = {"GetFullLocalVarname(s)",
                      "GetFullLocalLabel(s)",
                      "id",
                      "user",
                      "type",
                      "i.id",
                      "j.id",
                      "b1.id",
                      "b2.id"};
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    // The mode and the spring's own text are printed on failure, as the cases share everything
    // else that could name them.
    EXPECT_EQ(AskedForBy(c.emit, "s"), expected) << c.mode << ' ' << c.spring;
  }
}

}  // namespace
}  // namespace pks2inp

#include <type_traits>

#include "tests/support/host_test.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

using Api = Model_API;

// Calls an operation for each element of a list of three, with empty arguments.
template <class... Parameters>
void SendThree(Api& writer, void (Api::*operation)(ListPrefix, Parameters...)) {
  for (int index = 0; index < 3; ++index) {
    (writer.*operation)({3, index}, std::remove_cvref_t<Parameters>{}...);
  }
}

template <class... Parameters>
void SendThree(Api& writer, void (Api::*operation)(const EntityTriple&, Parameters...)) {
  for (int index = 0; index < 3; ++index) {
    (writer.*operation)({}, std::remove_cvref_t<Parameters>{}...);
  }
}

void SendThree(Api& writer, void (Api::*operation)()) {
  for (int index = 0; index < 3; ++index) (writer.*operation)();
}

template <class Operation>
Lines LogOfThree(Operation operation) {
  Lines lines;
  SendOffOStream stream(&lines, [](void* owner, std::string_view line) {
    static_cast<Lines*>(owner)->emplace_back(line);
    return 0;
  });
  stream.MakeCurrent();
  MBS_Model model;
  DeckSmith deckWriter;
  MBS_Writer writer(model, deckWriter);
  writer.SetLogStream(GetLogStream);
  SendThree(writer, operation);
  return lines;
}

std::string Unused(std::string_view kind) {
  return Concat("WARNING: SendOff", kind, " unused for the selected solver.");
}

TEST(WarningWriter, AListWithoutACountLineGetsOneWarning) {
#define CHECK(kind) EXPECT_EQ(LogOfThree(&Api::SendOff##kind), Lines{Unused(#kind)})
  CHECK(FlexNodeInertia);
  CHECK(FlexDisplacementModeInfo);
  CHECK(FlexRotationalModeInfo);
  CHECK(FreeJoint);
  CHECK(SolverICArray);
  CHECK(ComponentOutput);
  CHECK(ActionOnlyUserSubForce);
  CHECK(ActionOnlyUserSubTorque);
  CHECK(ActionOnlyUserSubForceTorque);
  CHECK(ActionReactionUserSubForce);
  CHECK(ActionReactionUserSubTorque);
  CHECK(ActionReactionUserSubForceTorque);
  CHECK(UserSubTranslationalSpringDamper);
  CHECK(UserSubRotationalSpringDamper);
  CHECK(UserSubBushing);
  CHECK(ParamCurveData);
  CHECK(PTCVJoint);
  CHECK(UserSubParamCurve);
  CHECK(UserSubParamSurface);
  CHECK(UserSubScalarForceActionOnly);
  CHECK(UserSubScalarTorqueActionOnly);
  CHECK(Beam);
  CHECK(CircularBeamWitCMtx);
  CHECK(RectangularBeamCMtx);
#undef CHECK
  EXPECT_EQ(LogOfThree(&Api::SendOffParamCurvePoints), Lines{Unused("ParamCurveData")});
  EXPECT_EQ(LogOfThree(&Api::SendOffPointToCurveJoint), Lines{Unused("PTCVJoint")});
}

TEST(WarningWriter, ACountLineGoesBeforeTheWarning) {
#define CHECK(kind, what)                    \
  EXPECT_EQ(LogOfThree(&Api::SendOff##kind), \
            (Lines{" Sending off   3 " what " ...", Unused(#kind)}))
  CHECK(SolverString, "solver strings");
  CHECK(SolverXArray, "solver x arrays");
  CHECK(SolverYArray, "solver y arrays");
  CHECK(SolverControlInputArray, "plant input arrays");
  CHECK(SolverUArray, "solver u arrays");
  CHECK(SolverControlOutputArray, "plant output arrays");
  CHECK(ControlSISO, "control SISOs");
  CHECK(UserSubScalarForce, "usersub scalar force");
  CHECK(UserSubScalarTorque, "usersub scalar torque");
  CHECK(CVCVJoint, "CVCV joints");
  CHECK(PTSFJoint, "PTSF joints");
  CHECK(CVSFJoint, "CVSF joints");
  CHECK(SFSFJoint, "SFSF joints");
#undef CHECK
}

TEST(WarningWriter, MarkerMotionsShareTheWarningOfTheConstantOnes) {
  const auto lines = [](std::string_view kind) {
    return Lines{Concat(" Sending off   3 ", kind, " marker motion constraints ..."), "",
                 Unused("ConstantMarkerMotion")};
  };
  EXPECT_EQ(LogOfThree(&Api::SendOffConstantMarkerMotion), lines("constant"));
  EXPECT_EQ(LogOfThree(&Api::SendOffExpressionMarkerMotion), lines("expression"));
  EXPECT_EQ(LogOfThree(&Api::SendOffCurveMarkerMotion), lines("curve"));
}

TEST(WarningWriter, AnOperationWithoutAListWarnsAtEveryCall) {
  EXPECT_EQ(LogOfThree(&Api::SendOffSolverDiff), Lines(3, Unused("SolverDiff")));
  EXPECT_EQ(LogOfThree(&Api::SendOffUserContactGeomDyLibName),
            Lines(3, Unused("UserContactGeomDyLibName")));
  EXPECT_EQ(LogOfThree(&Api::SendOffModelUnitConversionFactor),
            Lines(3, Unused("ModelUnitConversionFactor")));
  EXPECT_EQ(LogOfThree(&Api::ModifyGeneralConstraint),
            Lines(3, "WARNING: ModifyGeneralConstraint not supported."));
}

}  // namespace
}  // namespace pks2inp

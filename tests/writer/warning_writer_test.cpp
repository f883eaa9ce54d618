/*
 * Checks how often the writer warns about operations that the selected solver does not use: once
 * for a list, once for a writer, at every call, or not at all. SendThree calls an operation three
 * times, and LogOfThree does so on a fresh writer and returns its log. The tests compare that log
 * as a whole, so an extra line fails as much as a missing one. Where kinds are mixed or lists
 * follow each other, LogOf takes a lambda with the calls written out.
 */
#include <type_traits>

#include "tests/support/host_test.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

using Api = Model_API;

// Calls an operation for each element of a list of three, with empty arguments.
template <class... Parameters>
void SendThree(Api& writer, void (Api::*operation)(ListPrefix, Parameters...)) {
  // The prefix holds the length of the list and the position in it, so {3, 0}, {3, 1} and {3, 2}
  // form one complete list. The other arguments are value-initialized temporaries, which rules out
  // operations with a non-const reference parameter.
  for (int index = 0; index < 3; ++index) {
    (writer.*operation)({3, index}, std::remove_cvref_t<Parameters>{}...);
  }
}

// And for an operation without a list.
template <class... Parameters>
void SendThree(Api& writer, void (Api::*operation)(Parameters...)) {
  // An operation that begins with ListPrefix matches both templates, and the one above wins as the
  // more specialized. Only operations without a prefix get here.
  for (int index = 0; index < 3; ++index) {
    (writer.*operation)(std::remove_cvref_t<Parameters>{}...);
  }
}

// The log of one writer that the calls go to.
template <class Calls>
Lines LogOf(Calls calls) {
  // Declared before the stream, which is given its address, so that it outlives the stream.
  Lines lines;
  // The address comes back as owner, because a lambda used as a plain callback cannot capture.
  // Each line is copied, as a string_view does not own its text.
  SendOffOStream stream(&lines, [](void* owner, std::string_view line) {
    static_cast<Lines*>(owner)->emplace_back(line);
    return 0;
  });
  // The writer is handed GetLogStream and not this stream, so the stream has to be current before
  // the calls run.
  stream.MakeCurrent();
  MBS_Model model;
  DeckSmith deckWriter;
  // A new writer for each log means that no check finds a warning already used up by an earlier
  // one.
  MBS_Writer writer(model, deckWriter);
  writer.SetLogStream(GetLogStream);
  calls(static_cast<Api&>(writer));
  return lines;
}

// Operation is deduced from an expression such as &Api::SendOffGear, so the name must not be
// overloaded.
template <class Operation>
Lines LogOfThree(Operation operation) {
  return LogOf([operation](Api& writer) { SendThree(writer, operation); });
}

std::string Unused(std::string_view kind) {
  return Concat("WARNING: SendOff", kind, " unused for the selected solver.");
}

TEST(WarningWriter, AListWithoutACountLineGetsOneWarning) {
// The argument is both part of the member name and, as a string, part of the expected text, so the
// warning has to carry the name of the operation itself.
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
  // These two warn under the name of another kind, which the macro cannot express.
  EXPECT_EQ(LogOfThree(&Api::SendOffParamCurvePoints), Lines{Unused("ParamCurveData")});
  EXPECT_EQ(LogOfThree(&Api::SendOffPointToCurveJoint), Lines{Unused("PTCVJoint")});
}

TEST(WarningWriter, ACountLineGoesBeforeTheWarning) {
// The parentheses around Lines keep its comma from splitting the arguments of EXPECT_EQ, which
// braces would not do. The text for what must be a string literal, since it is joined to its
// neighbours at compile time.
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
    // The count line tells the three kinds apart. An empty line follows it, and the warning then
    // names the constant kind for all of them.
    return Lines{Concat(" Sending off   3 ", kind, " marker motion constraints ..."), "",
                 Unused("ConstantMarkerMotion")};
  };
  EXPECT_EQ(LogOfThree(&Api::SendOffConstantMarkerMotion), lines("constant"));
  EXPECT_EQ(LogOfThree(&Api::SendOffExpressionMarkerMotion), lines("expression"));
  EXPECT_EQ(LogOfThree(&Api::SendOffCurveMarkerMotion), lines("curve"));
}

TEST(WarningWriter, KindsThatShareAListWarnEachAtTheirFirstCall) {
  const EntityTriple entity;
  const ConnectorQuadruple ends;
  // Only position 0 writes a count line, for its own kind: PTSF joints have one too, but here they
  // come at position 3. The second CVCV joint adds nothing, although another kind came in between.
  EXPECT_EQ(LogOf([&](Api& writer) {
              writer.SendOffCVCVJoint({4, 0}, entity, ends, 1, 2, {}, {}, false);
              writer.SendOffPointToCurveJoint({4, 1}, entity, ends, 1, {}, {});
              writer.SendOffCVCVJoint({4, 2}, entity, ends, 1, 2, {}, {}, false);
              writer.SendOffPTSFJoint({4, 3}, entity, ends, 1, {});
            }),
            (Lines{" Sending off   4 CVCV joints ...", Unused("CVCVJoint"), Unused("PTCVJoint"),
                   Unused("PTSFJoint")}));
  EXPECT_EQ(LogOf([&](Api& writer) {
              writer.SendOffParamCurvePoints({2, 0}, entity, false, false, {}, {}, {});
              writer.SendOffUserSubParamCurve({2, 1}, entity, false, 0, 1, {});
            }),
            (Lines{Unused("ParamCurveData"), Unused("UserSubParamCurve")}));
}

TEST(WarningWriter, AListOfOneKindWarnsAlsoAfterAnEarlierListOfThatKind) {
  EXPECT_EQ(LogOf([](Api& writer) {
              // Position 0 starts a new list, so the kind may warn again. Two lists of one element
              // give two count lines and two warnings.
              for (int list = 0; list < 2; ++list) {
                writer.SendOffUserSubScalarForce({1, 0}, {}, {}, "", {});
              }
            }),
            (Lines{" Sending off   1 usersub scalar force ...", Unused("UserSubScalarForce"),
                   " Sending off   1 usersub scalar force ...", Unused("UserSubScalarForce")}));
}

TEST(WarningWriter, WhatActsOnTheMechanismWithoutAListWarnsOnce) {
// These calls carry no position that could mark a new list, so one warning stands for all three.
#define CHECK(kind) EXPECT_EQ(LogOfThree(&Api::SendOff##kind), Lines{Unused(#kind)})
  CHECK(PointMass);
  CHECK(ScrewJoint);
  CHECK(RevoluteJointIC);
  CHECK(TranslationalJointIC);
  CHECK(CylindricalJointIC);
  CHECK(PointToDeformableCurveJoint);
  CHECK(PointToDeformableSurfaceJoint);
  CHECK(UserSubJointMotion);
  CHECK(UserSubMarkerMotion);
  CHECK(UserSubTwoJointCoupler);
  CHECK(UserSubThreeJointCoupler);
  CHECK(MultiPointForce);
  CHECK(MultiPointForceCMatrix);
  CHECK(UserConstraint);
  CHECK(Gear);
  CHECK(Sensor);
  CHECK(UserSubSensor);
  CHECK(Field);
  CHECK(FieldCMatrix);
  CHECK(UserSubField);
  CHECK(Contact);
  CHECK(PointToDeformableSurfaceContact);
  CHECK(TwoJointCouplerNative);
  CHECK(ThreeJointCouplerNative);
  CHECK(UserSubTwoJointCouplerNative);
  CHECK(UserSubThreeJointCouplerNative);
  CHECK(ConstantScalarForceNative);
  CHECK(ConstantScalarTorqueNative);
  CHECK(GeneralScalarForceNative);
  CHECK(GeneralScalarTorqueNative);
  CHECK(UserSubScalarForceNative);
  CHECK(UserSubScalarTorqueNative);
  CHECK(ActionOnlyConstantForceTorque);
  CHECK(ActionReactionConstantForceTorque);
  CHECK(ActionOnlyGeneralForceTorque);
  CHECK(ActionReactionGeneralForceTorque);
#undef CHECK
  // The second Gear is silent even after a PointMass, so each kind is remembered, not just the
  // latest.
  EXPECT_EQ(LogOf([](Api& writer) {
              writer.SendOffGear({}, 1, 2, 3);
              writer.SendOffPointMass({}, 1, 2, {}, {});
              writer.SendOffGear({}, 1, 2, 3);
            }),
            (Lines{Unused("Gear"), Unused("PointMass")}));
}

TEST(WarningWriter, WhatActsOnNothingByItselfStaysSilent) {
// The expected log is empty, without even a count line.
#define CHECK(kind) EXPECT_EQ(LogOfThree(&Api::SendOff##kind), Lines{})
  CHECK(SolverVariable);
  CHECK(UserSubSolverVariable);
  CHECK(StateEquation);
  CHECK(Matrix);
  CHECK(DeformableCurve);
  CHECK(DeformableSurface);
  CHECK(SensorEvaluation);
  CHECK(CornerBoxGraphic);
  CHECK(ResetMotionCommand);
#undef CHECK
}

TEST(WarningWriter, AnOperationWithoutAListWarnsAtEveryCall) {
  // The same line three times, one for each call: nothing is remembered for these operations.
  EXPECT_EQ(LogOfThree(&Api::SendOffSolverDiff), Lines(3, Unused("SolverDiff")));
  EXPECT_EQ(LogOfThree(&Api::SendOffUserContactGeomDyLibName),
            Lines(3, Unused("UserContactGeomDyLibName")));
  EXPECT_EQ(LogOfThree(&Api::SendOffModelUnitConversionFactor),
            Lines(3, Unused("ModelUnitConversionFactor")));
  // The warning of this operation has a wording of its own, so Unused does not fit.
  EXPECT_EQ(LogOfThree(&Api::ModifyGeneralConstraint),
            Lines(3, "WARNING: ModifyGeneralConstraint not supported."));
}

}  // namespace
}  // namespace pks2inp

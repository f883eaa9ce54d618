// The operations for what a deck cannot carry: they tell the user so, and store nothing.
#pragma once

#include <array>
#include <string_view>

#include "api/null_writer.h"

namespace pks2inp {

// The base of MBS_Writer, and the owner of its log.
class WarningWriter : public NullWriter {
  using Entity = const EntityTriple&;
  using Connector = const ConnectorQuadruple&;
  using ActionOnly = const ActionOnlyQuadruple&;
  using ActionReaction = const ActionReactionSextuple&;
  using Subroutine = const UserSubroutineTriple&;
  using Beam = const BeamProperties&;
  using Positions = const std::array<StartPosition, 2>&;
  using Text = std::string_view;

 public:
  // A row is an operation, what its count line calls the list if it has such a line, and its
  // parameters after the list prefix. Each warns once for its list.
#define WARNS_AS(name, operation, what, ...)                            \
  void operation(ListPrefix list __VA_OPT__(, ) __VA_ARGS__) override { \
    WarnOnce(list, #name, what);                                        \
  }
#define WARNS(operation, ...) WARNS_AS(operation, operation, __VA_ARGS__)

  WARNS(SendOffFlexNodeInertia, "")
  WARNS(SendOffFlexDisplacementModeInfo, "")
  WARNS(SendOffFlexRotationalModeInfo, "")

  WARNS(SendOffParamCurveData, "")
  WARNS(SendOffUserSubParamCurve, "", Entity, bool, double, double, Subroutine)
  WARNS(SendOffUserSubParamSurface, "", Entity, bool, bool, const std::array<double, 4>&,
        Subroutine)

  WARNS(SendOffSolverString, "solver strings", Entity, Text)
  WARNS(SendOffSolverXArray, "solver x arrays", Entity, int)
  WARNS(SendOffSolverYArray, "solver y arrays", Entity, int)
  WARNS(SendOffSolverControlInputArray, "plant input arrays", Entity, Ids, bool)
  WARNS(SendOffSolverUArray, "solver u arrays", Entity, Ids)
  WARNS(SendOffSolverICArray, "", Entity, Reals)
  WARNS(SendOffSolverControlOutputArray, "plant output arrays", Entity, Ids, bool)
  WARNS(SendOffControlSISO, "control SISOs", Entity, bool, const StateArrays&, Reals, Reals)

  WARNS(SendOffFreeJoint, "", int, bool)
  WARNS(SendOffPTCVJoint, "")
  WARNS(SendOffCVCVJoint, "CVCV joints", Entity, Connector, int, int, Positions,
        const std::array<StartVelocity, 2>&, bool)
  WARNS(SendOffPTSFJoint, "PTSF joints", Entity, Connector, int, const StartPosition&)
  WARNS(SendOffCVSFJoint, "CVSF joints", Entity, Connector, int, int, Positions)
  WARNS(SendOffSFSFJoint, "SFSF joints", Entity, Connector, int, int, Positions)

  WARNS(SendOffUserSubTranslationalSpringDamper, "", Entity, Connector, Subroutine)
  WARNS(SendOffUserSubRotationalSpringDamper, "", Entity, Connector, Subroutine)
  WARNS(SendOffUserSubBushing, "")
  WARNS(SendOffBeam, "", Entity, Connector, Beam, const GeneralSection&, Reals)
  WARNS(SendOffCircularBeamWitCMtx, "", Entity, Connector, Beam, const CircularSection&, Reals)
  WARNS(SendOffRectangularBeamCMtx, "", Entity, Connector, Beam, const RectangularSection&, Reals)

  WARNS(SendOffActionOnlyUserSubForce, "", Entity, ActionOnly, Subroutine)
  WARNS(SendOffActionOnlyUserSubTorque, "", Entity, ActionOnly, Subroutine)
  WARNS(SendOffActionOnlyUserSubForceTorque, "", Entity, ActionOnly, Subroutine)
  WARNS(SendOffActionReactionUserSubForce, "", Entity, ActionReaction, Subroutine)
  WARNS(SendOffActionReactionUserSubTorque, "", Entity, ActionReaction, Subroutine)
  WARNS(SendOffActionReactionUserSubForceTorque, "", Entity, ActionReaction, Subroutine)
  WARNS(SendOffUserSubScalarForce, "usersub scalar force", Entity, Connector, Text, OptionalText)
  WARNS(SendOffUserSubScalarTorque, "usersub scalar torque", Entity, Connector, Text, OptionalText)
  WARNS(SendOffUserSubScalarForceActionOnly, "")
  WARNS(SendOffUserSubScalarTorqueActionOnly, "")

  WARNS(SendOffComponentOutput, "", Entity, const Texts<6>&, const Texts<8>&, Text)

  // These two name a neighbour on purpose.
  WARNS_AS(SendOffParamCurveData, SendOffParamCurvePoints, "", Entity, bool, bool, Reals, Reals,
           Reals)
  WARNS_AS(SendOffPTCVJoint, SendOffPointToCurveJoint, "", Entity, Connector, int,
           const StartPosition&, StartVelocity)

#undef WARNS
#undef WARNS_AS

  void SendOffConstantMarkerMotion(ListPrefix list, Entity, const MovedMarkers&, const MotionStart&,
                                   double) override {
    WarnOfMarkerMotions(list, "constant");
  }
  void SendOffExpressionMarkerMotion(ListPrefix list, Entity, const MovedMarkers&,
                                     const MotionStart&, Text) override {
    WarnOfMarkerMotions(list, "expression");
  }
  void SendOffCurveMarkerMotion(ListPrefix list, Entity, const MovedMarkers&, const MotionStart&,
                                const CurveReference&) override {
    WarnOfMarkerMotions(list, "curve");
  }

  // These have no list, and warn at every call.
  void SendOffUserContactGeomDyLibName() override { Warn("SendOffUserContactGeomDyLibName"); }
  void SendOffModelUnitConversionFactor() override { Warn("SendOffModelUnitConversionFactor"); }
  void SendOffSolverDiff(Entity, const SolverDiffStart&, const PropertyValueGroup&) override {
    Warn("SendOffSolverDiff");
  }
  void ModifyGeneralConstraint() override {
    log.Line("WARNING: ModifyGeneralConstraint not supported.");
  }

 protected:
  // The line that opens a list, such as " Sending off   3 markers ...".
  void LogCount(ListPrefix list, std::string_view what) const;

  Log log;

 private:
  void Warn(std::string_view operation) const;
  void WarnOnce(ListPrefix list, std::string_view operation, std::string_view what) const;
  void WarnOfMarkerMotions(ListPrefix list, std::string_view kind) const;
};

}  // namespace pks2inp

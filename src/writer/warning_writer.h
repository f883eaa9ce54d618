// The operations for what a deck cannot carry: they tell the user so, and store nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_set>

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
  using Field = const FieldArrays&;
  using PointForce = const MultiPointForceEnds&;
  using PointForceMatrices = const MultiPointForceMatrices&;
  using Property = const PropertyValueGroup&;
  using Components = const VectorProperty&;
  template <std::size_t count>
  using Coupled = const std::array<CoupledJoint, count>&;
  template <std::size_t count>
  using CoupledById = const std::array<CoupledJointId, count>&;

 public:
  // A row is an operation, what its count line calls the list if it has such a line, and its
  // parameters after the list prefix. Each warns at the first call of a list, and where kinds share
  // a list, at its own first call too.
#define WARNS_AS(name, operation, what, ...)                            \
  void operation(ListPrefix list __VA_OPT__(, ) __VA_ARGS__) override { \
    WarnOfList(list, #operation, #name, what);                          \
  }
#define WARNS(operation, ...) WARNS_AS(operation, operation, __VA_ARGS__)
// A row is an operation without a list, and its parameters. Each warns at its first call.
#define WARNS_ONCE(operation, ...) \
  void operation(__VA_ARGS__) override { WarnOnce(#operation); }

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

  // What acts on the mechanism, once in a translation. What acts on nothing by itself says
  // nothing: graphics, commands, solver variables, state equations, matrices, the deformable
  // curves and surfaces themselves, and the further calls of sensors and output requests.
  WARNS_ONCE(SendOffPointMass, Entity, int, double, Point3, const std::array<bool, 3>&)
  WARNS_ONCE(SendOffScrewJoint, Entity, Connector, double)
  WARNS_ONCE(SendOffRevoluteJointIC, int, double)
  WARNS_ONCE(SendOffTranslationalJointIC, int, double)
  WARNS_ONCE(SendOffCylindricalJointIC, int, StartVelocity, StartVelocity)
  WARNS_ONCE(SendOffPointToDeformableCurveJoint, Entity, int, int)
  WARNS_ONCE(SendOffPointToDeformableSurfaceJoint, Entity, int, int)
  WARNS_ONCE(SendOffUserSubJointMotion, Entity, const MovedJoint&, const MotionStart&, Subroutine)
  WARNS_ONCE(SendOffUserSubMarkerMotion, Entity, const MovedMarkers&, const MotionStart&,
             Subroutine)
  WARNS_ONCE(SendOffUserSubTwoJointCoupler, Entity, Coupled<2>, Text, Text)
  WARNS_ONCE(SendOffUserSubThreeJointCoupler, Entity, Coupled<3>, Text, Text)
  WARNS_ONCE(SendOffMultiPointForce, Entity, PointForce, PointForceMatrices, double)
  WARNS_ONCE(SendOffMultiPointForceCMatrix, Entity, PointForce, PointForceMatrices, int)
  WARNS_ONCE(SendOffUserConstraint, Entity, Subroutine)
  WARNS_ONCE(SendOffGear, Entity, int, int, int)
  WARNS_ONCE(SendOffSensor, Entity, Property, const SensorResponse&)
  WARNS_ONCE(SendOffUserSubSensor, Entity, Subroutine, const SensorResponse&)
  WARNS_ONCE(SendOffField, Entity, Connector, Field, double)
  WARNS_ONCE(SendOffFieldCMatrix, Entity, Connector, Field, Reals)
  WARNS_ONCE(SendOffUserSubField, Entity, Connector, Subroutine)
  WARNS_ONCE(SendOffContact, Entity, Ids, Ids, ContactModel, Subroutine, const ContactNormalForce&,
             bool, const ReservedPointers<3>&, const ContactFriction&)
  WARNS_ONCE(SendOffPointToDeformableSurfaceContact, Entity, int, int, bool, double,
             const PointContactForce&)

  // The native forms, which only the "Varnost" mode sends.
  WARNS_ONCE(SendOffTwoJointCouplerNative, Entity, CoupledById<2>, double)
  WARNS_ONCE(SendOffThreeJointCouplerNative, Entity, CoupledById<3>, double, double)
  WARNS_ONCE(SendOffUserSubTwoJointCouplerNative, Entity, CoupledById<2>, Subroutine, Text, Text)
  WARNS_ONCE(SendOffUserSubThreeJointCouplerNative, Entity, CoupledById<3>, Subroutine, Text, Text)
  WARNS_ONCE(SendOffConstantScalarForceNative, Entity, int, int, double, bool)
  WARNS_ONCE(SendOffConstantScalarTorqueNative, Entity, int, int, double, bool)
  WARNS_ONCE(SendOffGeneralScalarForceNative, Entity, int, int, Property, bool)
  WARNS_ONCE(SendOffGeneralScalarTorqueNative, Entity, int, int, Property, bool)
  WARNS_ONCE(SendOffUserSubScalarForceNative, Entity, int, int, bool, Subroutine)
  WARNS_ONCE(SendOffUserSubScalarTorqueNative, Entity, int, int, bool, Subroutine)
  WARNS_ONCE(SendOffActionOnlyConstantForceTorque, Entity, int, int, Point3, Point3)
  WARNS_ONCE(SendOffActionReactionConstantForceTorque, Entity, int, int, int, Point3, Point3)
  WARNS_ONCE(SendOffActionOnlyGeneralForceTorque, Entity, int, int, Components, Components)
  WARNS_ONCE(SendOffActionReactionGeneralForceTorque, Entity, int, int, int, Components, Components)

#undef WARNS_ONCE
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
  // The line that opens a list, such as " Sending off   3 markers ...", at its first call.
  void LogCount(ListPrefix list, std::string_view what) const;
  void LogCount(int count, std::string_view what) const;

  Log log;

 private:
  void Warn(std::string_view operation) const;
  void WarnOnce(std::string_view operation);
  // The warning names the operation, or the neighbour whose text it shares.
  void WarnOfList(ListPrefix list, std::string_view operation, std::string_view name,
                  std::string_view what);
  void WarnOfMarkerMotions(ListPrefix list, std::string_view kind) const;

  std::unordered_set<std::string_view> warnedOperations;  // the names are those of the rows
};

}  // namespace pks2inp

// The joints, as connector elements from marker J to marker I.

#include <optional>

#include "base/tables.h"
#include "deck/behaviour.h"
#include "deck/deck_smith.h"

namespace pks2inp {
namespace {

using M = MBS_Model;

// The component of a hinge's rotation.
constexpr int kHingeComponent = 4;

// An orientation of the deck: its x axis, and a direction in its x-y plane.
struct Axes {
  Point3 a;
  Point3 b;
};

struct JointAxes {
  Axes j;
  std::optional<Axes> i;
};

// A host joint turns about z, a connector about its first axis.
JointAxes AlongZ(const Orientation& j, const Orientation& i) {
  return {{j.zAxis, j.yAxis}, Axes{i.zAxis, i.yAxis}};
}

JointAxes AlongZOfJ(const Orientation& j, const Orientation& /*i*/) { return {{j.zAxis, j.yAxis}}; }

JointAxes AlongX(const Orientation& j, const Orientation& i) {
  return {{j.xAxis, j.yAxis}, Axes{i.xAxis, i.yAxis}};
}

JointAxes Facing(const Orientation& j, const Orientation& i) {
  return {{j.xAxis, -j.yAxis}, Axes{i.xAxis, i.yAxis}};
}

// The z axes of both markers are parallel when their cross product is at most this long.
constexpr double kParallel = 1e-6;

JointAxes Crossed(const Orientation& j, const Orientation& i) {
  const Axes axes{j.zAxis, Cross(j.zAxis, i.zAxis)};
  return {axes, axes};
}

JointAxes CrossedOpposed(const Orientation& j, const Orientation& i) {
  const Point3 normal = Cross(j.zAxis, i.zAxis);
  return {{j.zAxis, normal}, Axes{j.zAxis, -normal}};
}

}  // namespace

struct DeckSmith::JointSection {
  JointTableOfModel table;
  std::string_view prefix;
  std::string_view title;
  std::string_view connection;
  JointAxes (*axes)(const Orientation& j, const Orientation& i);
  std::string_view endOfBanner = "**";

  bool IsHinge() const {
    return table == &M::revoluteJointTable || table == &M::cylindricalJointTable;
  }
  bool NeedsCrossedZAxes() const { return axes == Crossed || axes == CrossedOpposed; }
};

// These two kinds need no orientation, so all joints of a kind share one set.
void DeckSmith::WriteBallAndFixedJoints() {
  const auto write = [this](const std::vector<MBS_Connector>& joints, std::string_view title,
                            std::string_view set, std::string_view connection) {
    if (joints.empty()) return;
    deckFile.Banner(title);
    BeginConnectorElements(set);
    // Without an orientation, a connector's axes are the global ones at the start, and turn with
    // its first node, J's.
    for (const MBS_Connector& joint : joints) {
      RegisterConnector(joint, WriteElementLine(joint), ForceAxes{joint.markerJ, {}});
    }
    WriteConnectorSection(set);
    deckFile.Line(connection);
  };
  write(model->sphericalJointTable, "**  JOIN CONNECTORS (SPHERICAL JOINT)  *", "BALL_JOINT",
        " JOIN,");
  write(model->fixedJointTable, "**  WELD CONNECTORS (FIXED  JOINT)  *", "FIXED_JOINT", " WELD,");
}

void DeckSmith::WriteJointConnectors() {
  // The blanks, the trailing commas and the "**|" differ from kind to kind on purpose.
  static constexpr JointSection kSections[] = {
      {&M::revoluteJointTable, "REV_JT", "**  JOIN+REVOLUTE CONNECTORS  (REVOLUTE JOINT)  *",
       " JOIN, REVOLUTE", AlongZ},
      {&M::cylindricalJointTable, "CYL_JT", "**  SLOT+REVOLUTE CONNECTORS (CYLINDRICAL JOINT)  *",
       " SLOT, REVOLUTE", AlongZ},
      {&M::translationalJointTable, "TRANS_JT",
       "**  SLOT+ALIGN CONNECTORS (TRANSLATIONAL JOINT)  *", " SLOT, ALIGN", AlongZ},
      {&M::universalJointTable, "UNIV_JT", "**  JOIN+UNIVERSAL CONNECTORS (UNIVERSAL JOINT)  *",
       " JOIN, UNIVERSAL", Crossed},
      {&M::inlineJointTable, "INLINE_JT", "**  SLOT CONNECTORS (INLINE JOINT) *", " SLOT,",
       AlongZOfJ},
      {&M::orientationJointTable, "ORIENTATION_JT", "**  ALIGN CONNECTORS (ORIENTATION JOINT) *",
       " ALIGN,", AlongX},
      {&M::constantVelocityJointTable, "CV_JT",
       "**  JOIN+CONSTANT VELOCITY CONNECTORS (CV JOINT) *", " JOIN, CONSTANT VELOCITY", Facing},
      {&M::inplaneJointTable, "INPLANE_JT", "**  SLIDE-PLANE CONNECTORS (INPLANE JOINT)  *",
       " SLIDE-PLANE,", AlongZOfJ},
      {&M::planarJointTable, "PLANAR_JT", "**  SLIDE-PLANE+REVOLUTE CONNECTORS (PLANAR JOINT)  *",
       " SLIDE-PLANE, REVOLUTE,", AlongZ},
      {&M::perpendicularJointTable, "PERPENDICULAR_JT",
       "**  UNIVERSAL CONNECTOR (PERPENDICULAR JOINT)  *", " UNIVERSAL,", CrossedOpposed, "**|"},
      {&M::parallelAxesJointTable, "PAR_AXES_JT", "**  REVOLUTE CONNECTOR (PARALLEL AXES JOINT)  *",
       " REVOLUTE,", AlongZ},
  };
  for (const JointSection& section : kSections) {
    const std::vector<MBS_Connector>& joints = model->*section.table;
    if (joints.empty()) continue;
    deckFile.Line("**");
    deckFile.Box(section.title);
    deckFile.Line(section.endOfBanner);
    for (int k = 0; k < Count(joints); ++k) {
      if (k > 0) deckFile.Separator();
      WriteJoint(section, joints[k], k + 1);
    }
  }
}

void DeckSmith::WriteJoint(const JointSection& section, const MBS_Connector& joint, int ordinal) {
  const std::string set = Concat(section.prefix, '/', ordinal);
  const auto [nameJ, nameI] = EndNames(set, joint);
  const JointAxes axes =
      section.axes(Marker(joint.markerJ).orientation, Marker(joint.markerI).orientation);
  const bool hasBehaviour = section.IsHinge() && !joint.attachedSpringDampers.empty();
  // The second direction of such a joint is the cross product of the z axes.
  if (section.NeedsCrossedZAxes() && Length(axes.j.b) <= kParallel) {
    WarnOfConnector(joint,
                    "has markers I and J whose z axes are parallel at the start: the second "
                    "direction of its orientation, their cross product, is at most a millionth "
                    "long, and gives the solver no frame, or one that the model does not mean");
  }

  RegisterConnector(joint, WriteConnectorElement(set, joint),
                    ForceAxes{joint.markerJ, FrameAlong(axes.j.a, axes.j.b)});
  WriteOrientation(nameJ, axes.j.a, axes.j.b);
  if (axes.i) WriteOrientation(nameI, axes.i->a, axes.i->b);
  WriteConnectorSection(set, hasBehaviour);
  deckFile.Line(section.connection);
  deckFile.Line(Quoted(nameJ), ',', axes.i ? ' ' + Quoted(nameI) : "");
  if (hasBehaviour) WriteJointBehaviour(set, joint);
}

void DeckSmith::WriteJointBehaviour(std::string_view set, const MBS_Connector& joint) {
  BeginBehaviour(set);
  double referenceSum = 0.0;
  double stiffnessSum = 0.0;
  for (const int index : joint.attachedSpringDampers) {
    WriteJointTorsionSpring(index, referenceSum, stiffnessSum);
  }
  // The angle at which the linear springs together exert no torque.
  const double reference = stiffnessSum != 0.0 ? referenceSum / stiffnessSum : 0.0;
  deckFile.Line(kReference);
  deckFile.Line(" , , ,", reference * DegreesPerRadian, ',');
}

void DeckSmith::WriteJointTorsionSpring(int index, double& referenceSum, double& stiffnessSum) {
  const int linearCount = Count(model->linearRotationalSpringDamperTable);
  if (index >= linearCount) {
    const MBS_SpringDamper& spring = model->curveRotationalSpringDamperTable[index - linearCount];
    WriteElasticity(deckFile, kHingeComponent, spring.stiffnessCurve);
    WriteDamping(deckFile, kHingeComponent, spring.dampingCurve);
    return;
  }
  const MBS_SpringDamper& spring = model->linearRotationalSpringDamperTable[index];
  WriteUnlessZero(deckFile, kElasticity, kHingeComponent, spring.stiffness);
  WriteUnlessZero(deckFile, kDamping, kHingeComponent, spring.damping);
  // The host's -k*(angle - free) + preload: each spring's own reference is free + preload/k.
  referenceSum += spring.freeLength * spring.stiffness + spring.preload;
  stiffnessSum += spring.stiffness;
}

}  // namespace pks2inp

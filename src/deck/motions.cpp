// Joint motions, prescribed on a component of their joints' connectors.

#include "deck/deck_smith.h"

namespace pks2inp {
namespace {

// The prefixes must match those in the sections of WriteJointConnectors, which name the sets. A
// kind that is neither revolute nor translational is taken as cylindrical.
std::string_view SetPrefix(JointKind kind) {
  return kind == JointKind::Revolute        ? "REV_JT/"
         : kind == JointKind::Translational ? "TRANS_JT/"
                                            : "CYL_JT/";
}

// Along the connector's first axis, or about it.
int Component(const MBS_JointMotion& motion) {
  // Only a cylindrical joint can both slide and turn, so only there does the motion's direction
  // decide; for the other kinds it is ignored.
  const bool turns =
      motion.jointKind == JointKind::Revolute ||
      (motion.jointKind == JointKind::Cylindrical && motion.direction == DofKind::Rotational);
  return turns ? 4 : 1;
}

// Without a TYPE the solver takes the motion as a displacement or rotation.
std::string_view TypeParameter(MotionKind kind) {
  return kind == MotionKind::Velocity       ? ", TYPE=VELOCITY"
         : kind == MotionKind::Acceleration ? ", TYPE=ACCELERATION"
                                            : "";
}

void WriteMotion(DeckFile& deck, const DeckMotionRecord& record) {
  const MBS_JointMotion& motion = *record.motion;
  deck.Line("*CONNECTOR MOTION, OP=NEW, AMPLITUDE=", record.amplitude,
            TypeParameter(motion.motionKind));
  // The joint index counts from 0 and the set names from 1: index 2 of the revolute joints gives
  // "REV_JT/3", with component 4.
  deck.Line(Quoted(SetPrefix(motion.jointKind), motion.jointIndex + 1), ", ", Component(motion),
            ',', record.value);
}

}  // namespace

void DeckSmith::WriteConnectorMotions() {
  if (constantMotions.empty() && curveMotions.empty()) return;
  deckFile.Line("**");
  deckFile.Box("**  CONNECTOR MOTION (TIME DEPENDENT MOTION CONSTRAINTS)  *");
  for (const DeckMotionRecord& record : constantMotions) WriteMotion(deckFile, record);
  for (const DeckMotionRecord& record : curveMotions) WriteMotion(deckFile, record);
}

}  // namespace pks2inp

/*
 * Sends contacts of two types, between groups of graphics and between a marker and a deformable
 * surface, and warns of any other. EmitContact reads the entity and hands over by type. For
 * graphics, the ids on both sides are first extended with the pieces that one host graphic has
 * become, so the graphics must have been collected and have their ids. The point contact needs
 * nothing from the traversal but its writer.
 */
#include "senders/peripheral/contacts.h"

#include "senders/core/conventions.h"
#include "senders/peripheral/graphic_types.h"

namespace pks2inp {
namespace {

// Follows the id of a graphic that is several to the solver with the ids of its other pieces.
std::vector<int> ExpandGraphicIds(const ModelTraversal& traversal, Ids graphicIds) {
  std::vector<int> expanded;
  for (const int id : graphicIds) {
    expanded.push_back(id);
    const std::optional<int> position = traversal.graphicById.Find(id);
    // An id without a graphic record is still sent, alone.
    if (!position) continue;
    const GraphicRecord& graphic = traversal.graphicRecords[*position];
    const std::vector<int>& pieces = graphic.idstringIds;
    if (pieces.empty() || HasOneId(ReadGraphicType(Members(*graphic.handle)))) continue;
    // The first piece is left out because the graphic's own id already stands for it. For graphic
    // 7 with pieces 7, 8 and 9 the result is 7, 8, 9, without a second 7.
    expanded.insert(expanded.end(), pieces.begin() + 1, pieces.end());
  }
  return expanded;
}

// Only the members of the model given are read and filled; those of the other model keep their
// defaults. A caller that passes User gets the impact values, so EmitGraphicsContact passes the
// model from "contact_type".
ContactNormalForce ReadNormalForce(const Members& m, ContactModel model) {
  if (model == ContactModel::Penalty) return {m.Real("penalty"), m.Real("rest_coeff")};
  return {.stiffness = m.Real("stiffness"),
          .exponent = m.Real("exponent"),
          .damping = m.Real("damping"),
          .maxPenetration = m.Real("dmax")};
}

FrictionMode ReadFrictionMode(const Members& m) {
  return CodeOf(m.Text("coulomb_friction"), FrictionMode::Other,
                {{"ON", FrictionMode::On}, {"OFF", FrictionMode::Off}});
}

void EmitGraphicsContact(ModelTraversal& traversal, const EntityTriple& entity, const Members& m) {
  const std::vector<int> iGraphicIds = CollectIndexedChildIds(m.Object(), "ig_", "", 1);
  const std::vector<int> jGraphicIds = CollectIndexedChildIds(m.Object(), "jg_", "", 1);
  const bool user = m.Flag("user");
  // The subroutine is read and passed along whether or not the contact is a user one; the flag
  // only changes the model that is named in the call.
  const UserSubroutineTriple subroutine = ReadUserSubroutine(m, "CNFSUB");
  ContactFriction friction{.frictionMode = ReadFrictionMode(m)};
  const std::vector<int> iGroup = ExpandGraphicIds(traversal, iGraphicIds);
  const std::vector<int> jGroup = ExpandGraphicIds(traversal, jGraphicIds);
  friction.muStatic = m.Real("mu_static");
  friction.muDynamic = m.Real("mu_dynamic");
  friction.stictionTransitionVelocity = m.Real("stiction_trans_vel");
  friction.frictionTransitionVelocity = m.Real("friction_trans_vel");
  // This chooses the values that are sent, even when a user subroutine gives the force.
  const ContactModel model =
      m.Text("contact_type") == "IMPACT" ? ContactModel::Impact : ContactModel::Penalty;
  const ContactNormalForce normalForce = ReadNormalForce(m, model);
  // A user contact of type "IMPACT" is sent as User together with stiffness, exponent, damping and
  // depth, while one of another type goes with penalty and restitution.
  traversal.modelWriter.SendOffContact(entity, iGroup, jGroup, user ? ContactModel::User : model,
                                       subroutine, normalForce, false, {}, friction);
}

void EmitPointContact(Model_API& writer, const EntityTriple& entity, const Members& m) {
  const int markerId = m.Int("i.id");
  const int surfaceId = m.Int("surf.id");
  const bool flipsNormal = m.Flag("flip_normal");
  const double radius = m.ExactReal("radius");
  // A text that is neither of the two is sent as Other, without a warning.
  PointContactForce force{.forceModel = CodeOf(m.Text("force_model"), PointForceModel::Other,
                                               {{"POISSON", PointForceModel::Poisson},
                                                {"HERTZIAN", PointForceModel::Hertzian}})};
  // All four values are read whichever force model is chosen, unlike the normal force of a
  // graphics contact, where the model selects them.
  force.stiffness = m.ExactReal("stiffness");
  force.damping = m.ExactReal("damping");
  force.penalty = m.ExactReal("penalty");
  force.restitutionCoefficient = m.ExactReal("rest_coeff");
  writer.SendOffPointToDeformableSurfaceContact(entity, markerId, surfaceId, flipsNormal, radius,
                                                force);
}

}  // namespace

void EmitContact(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& contact) {
  const Members m(contact);
  const EntityTriple entity = ReadEntity(m);
  const std::string type = m.Text("type");
  if (type == "Contact") {
    EmitGraphicsContact(traversal, entity, m);
  } else if (type == "PointToDeformableSurfaceContact") {
    EmitPointContact(traversal.modelWriter, entity, m);
  } else {
    WarnOfUnknownType(m);
  }
}

}  // namespace pks2inp

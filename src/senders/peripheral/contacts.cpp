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
    if (!position) continue;
    const GraphicRecord& graphic = traversal.graphicRecords[*position];
    const std::vector<int>& pieces = graphic.idstringIds;
    if (pieces.empty() || HasOneId(ReadGraphicType(Members(*graphic.handle)))) continue;
    expanded.insert(expanded.end(), pieces.begin() + 1, pieces.end());
  }
  return expanded;
}

ContactNormalForce ReadNormalForce(const Members& m, ContactModel model) {
  if (model == ContactModel::Penalty) return {m.Real("penalty"), m.Real("rest_coeff")};
  return {.stiffness = m.Real("stiffness"),
          .exponent = m.Real("exponent"),
          .damping = m.Real("damping"),
          .maxPenetration = m.Real("dmax")};
}

ContactFriction ReadFriction(const Members& m) {
  return {CodeOf(m.Text("coulomb_friction"), FrictionMode::Other,
                 {{"ON", FrictionMode::On}, {"OFF", FrictionMode::Off}}),
          m.Real("mu_static"), m.Real("mu_dynamic"), m.Real("stiction_trans_vel"),
          m.Real("friction_trans_vel")};
}

void EmitGraphicsContact(ModelTraversal& traversal, const Members& m) {
  const auto group = [&](std::string_view prefix) {
    return ExpandGraphicIds(traversal, CollectIndexedChildIds(m.Object(), prefix, "", 1));
  };
  // This chooses the values that are sent, even when a user subroutine gives the force.
  const ContactModel model =
      m.Text("contact_type") == "IMPACT" ? ContactModel::Impact : ContactModel::Penalty;
  traversal.modelWriter.SendOffContact(
      ReadEntity(m), group("ig_"), group("jg_"), m.Flag("user") ? ContactModel::User : model,
      ReadUserSubroutine(m, "CNFSUB"), ReadNormalForce(m, model), false, {}, ReadFriction(m));
}

void EmitPointContact(Model_API& writer, const Members& m) {
  const PointForceModel model =
      CodeOf(m.Text("force_model"), PointForceModel::Other,
             {{"POISSON", PointForceModel::Poisson}, {"HERTZIAN", PointForceModel::Hertzian}});
  writer.SendOffPointToDeformableSurfaceContact(
      ReadEntity(m), m.Int("i.id"), m.Int("surf.id"), m.Flag("flip_normal"), m.ExactReal("radius"),
      {model, m.ExactReal("stiffness"), m.ExactReal("damping"), m.ExactReal("penalty"),
       m.ExactReal("rest_coeff")});
}

}  // namespace

void EmitContact(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& contact) {
  const Members m(contact);
  const std::string type = m.Text("type");
  if (type == "Contact") {
    EmitGraphicsContact(traversal, m);
  } else if (type == "PointToDeformableSurfaceContact") {
    EmitPointContact(traversal.modelWriter, m);
  } else {
    WarnOfUnknownType(m);
  }
}

}  // namespace pks2inp

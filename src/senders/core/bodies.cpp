#include "senders/core/bodies.h"

#include "access/objects.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// After its kind: shared is where the members of a pair are.
BodyRecord ReadBodyRecord(const Members& m, const Members& shared, bool hasInertia,
                          bool isFlexible) {
  BodyRecord record{.varname = m.Object().GetFullLocalVarname(),
                    .id = m.Int("id"),
                    .useCm = shared.Flag("usecm"),
                    .isPointMass = !hasInertia,
                    .isFlexible = isFlexible};
  record.useLprf = shared.Flag("uselprf");  // before "useim" on purpose: the order is fixed
  record.useIm = hasInertia && shared.Flag("useim");
  record.cmMarkerId = m.Int("cm.id");
  if (record.IsGround()) {  // its other markers are not asked for
    record.imMarkerId = record.lprfMarkerId = record.cmMarkerId;
    record.spareMarkerId1 = record.spareMarkerId2 = record.cmMarkerId;
    return record;
  }
  if (hasInertia) record.imMarkerId = m.Int("im.id");
  record.lprfMarkerId = m.Int("lprf.id");
  return record;
}

// The velocities of the components from first on, then whether they are given.
void ReadVelocities(const Members& body, InitialVelocities& velocities, std::size_t first,
                    std::size_t count) {
  for (std::size_t k = first; k < first + count; ++k) {
    velocities.values[k] = body.Real(kVelocityComponents[k]);
  }
  for (std::size_t k = first; k < first + count; ++k) {
    velocities.given[k] = body.Flag(Concat("use_", kVelocityComponents[k]));
  }
}

}  // namespace

void CollectBody(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& body) {
  const auto list = [&body](HandleList& bodies, FirstIndex<int>& byId, auto& records, auto record) {
    byId.Add(record.id, bodies.size());
    AppendHandleCopy(bodies, body);
    records.push_back(std::move(record));
  };
  const Members m(body);
  const Members shared = m.Shared();
  const bool hasInertia = m.Has("Ixx");
  const bool isFlexible = hasInertia && m.Flag("useflex");
  ObjectHandle flex = isFlexible ? ChildOf(body, "flex") : ObjectHandle();
  const BodyRecord record = ReadBodyRecord(m, shared, hasInertia, isFlexible);
  if (record.isFlexible) {
    if (flex) {
      traversal.flexBodyByFlexName.Add(flex->GetFullVarname(false), traversal.flexBodies.size());
    }
    list(traversal.flexBodies, traversal.flexBodyById, traversal.flexBodyRecords,
         FlexBodyRecord{record, std::move(flex)});
  } else if (record.isPointMass) {
    list(traversal.pointMassBodies, traversal.pointMassById, traversal.pointMassRecords, record);
  } else {
    list(traversal.rigidBodies, traversal.rigidBodyById, traversal.rigidBodyRecords, record);
  }
}

void EmitBody(ModelTraversal& traversal, int index, int count, pksIObject& body,
              const std::vector<BodyRecord>& records) {
  const BodyRecord& record = records[index];
  const EntityTriple entity{record.id, record.varname, body.GetFullLocalLabel()};
  // The ground has no mass and is at rest, whatever its members say.
  const Members m = record.IsGround() ? Members(ObjectHandle()) : Members(body);
  const double mass = m.Real("mass");
  InitialVelocities velocities;
  ReadVelocities(m, velocities, 0, 3);
  if (record.isPointMass) {
    const auto& [values, given] = velocities;
    traversal.modelWriter.SendOffPointMass(entity, record.cmMarkerId, mass,
                                           {values[0], values[1], values[2]},
                                           {given[0], given[1], given[2]});
  } else {
    const Inertia inertia = ReadInertia(m);
    ReadVelocities(m, velocities, 3, 3);
    // Without "useim" the inertia is in the axes of the centre of mass, even where the inertia
    // marker is one of another body's, which the marker collector leaves in place.
    const int imMarkerId = record.useIm ? record.imMarkerId : record.cmMarkerId;
    traversal.modelWriter.SendOffRigidBody({count, index}, entity, record.IsGround(),
                                           {record.cmMarkerId, imMarkerId, record.lprfMarkerId},
                                           mass, inertia, velocities, 0);
  }
}

Inertia ReadInertia(const Members& body) {
  return {body.Real("Ixx"), body.Real("Iyy"), body.Real("Izz"),
          body.Real("Ixy"), body.Real("Iyz"), body.Real("Ixz")};
}

InitialVelocities ReadInitialVelocities(const Members& body) {
  InitialVelocities velocities;
  ReadVelocities(body, velocities, 0, kVelocityComponents.size());
  return velocities;
}

}  // namespace pks2inp

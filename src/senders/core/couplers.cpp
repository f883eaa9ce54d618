#include "senders/core/couplers.h"

#include <array>
#include <cstddef>
#include <string>

#include "access/objects.h"
#include "senders/core/conventions.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// 0 for a kind of coupler that is not known.
int JointCount(const Members& coupler) {
  const std::string type = coupler.Shared().Text("itype");
  if (type == "2JOINT") return 2;
  return type == "3JOINT" ? 3 : 0;
}

DofKind ReadCoupledDof(const Members& coupler, const Members& joint, int number) {
  const std::string type = joint.Text("type");
  if (type == "RevJoint") return DofKind::Rotational;
  if (type == "TransJoint") return DofKind::Translational;
  if (type != "CylJoint") return DofKind::None;
  return DofKindOf(coupler.Shared().Text(Concat("dir", number)));
}

// The ids of the joints numbered first to last, then their markers and bodies, then their kinds.
void ReadCoupledJoints(const Members& m, int first, int last, CouplerRecord& record) {
  for (int number = first; number <= last; ++number) {
    record.joints[number - 1].id = m.Int(Concat('j', number, ".id"));
  }
  for (int number = first; number <= last; ++number) {
    record.joints[number - 1].connector = ReadConnector(m.Child(Concat('j', number)));
  }
  for (int number = first; number <= last; ++number) {
    record.joints[number - 1].kind = ReadCoupledDof(m, m.Child(Concat('j', number)), number);
  }
}

CouplerRecord ReadCouplerRecord(const Members& m, int jointCount, bool user) {
  CouplerRecord record{.varname = m.Object().GetFullLocalVarname(), .id = m.Int("id")};
  ReadCoupledJoints(m, 1, 2, record);
  if (!user) record.ratio = m.Real("ratio");
  if (jointCount < 3) return record;
  ReadCoupledJoints(m, 3, 3, record);
  if (!user) record.ratio2 = m.Real("ratio2");
  return record;
}

JointEdge ReadJointVertices(const ModelTraversal& traversal, const Members& joint) {
  return {traversal.BodyVertex(joint.Child("b1")).value_or(-1),
          traversal.BodyVertex(joint.Child("b2")).value_or(-1)};
}

// The native solver is told a joint's id, any other its markers and bodies.
template <std::size_t N>
struct CoupledJoints {
  explicit CoupledJoints(const CouplerRecord& record) {
    for (std::size_t k = 0; k < N; ++k) {
      byId[k] = {record.joints[k].id, record.joints[k].kind};
      byMarkers[k] = {record.joints[k].connector, record.joints[k].kind};
    }
  }

  std::array<CoupledJointId, N> byId;
  std::array<CoupledJoint, N> byMarkers;
};

void EmitRatioCoupler(ModelTraversal& traversal, ListPrefix list, const EntityTriple& entity,
                      const CouplerRecord& record, int jointCount) {
  Model_API& writer = traversal.modelWriter;
  const bool native = !traversal.isNonNativeSolverMode;
  if (jointCount == 2) {
    const CoupledJoints<2> joints(record);
    if (native) return writer.SendOffTwoJointCouplerNative(entity, joints.byId, record.ratio);
    writer.SendOffTwoJointCoupler(list, entity, joints.byMarkers, record.ratio);
  } else if (jointCount == 3) {
    const CoupledJoints<3> joints(record);
    if (native) {
      return writer.SendOffThreeJointCouplerNative(entity, joints.byId, record.ratio,
                                                   record.ratio2);
    }
    writer.SendOffThreeJointCoupler(list, entity, joints.byMarkers, record.ratio, record.ratio2);
  }
}

// The coupling's routine, and those of its first and second derivatives.
struct CouplerRoutines {
  UserSubroutineTriple coupling;
  std::string derivative1 = "COUXX";
  std::string derivative2 = "COUXX2";
};

// All three routines come from the coupler's own library, or all from the default one.
CouplerRoutines ReadCouplerRoutines(const Members& m) {
  CouplerRoutines routines{.coupling = {m.Text("usr_sub"), "", "COUSUB"}};
  if (m.Flag("use_local_dll")) {
    routines.coupling.dllName = m.Text("local_dll");
    routines.coupling.routineName = m.Text("local_funcname");
    routines.derivative1 = m.Text("local_der1_funcname");
    routines.derivative2 = m.Text("local_der2_funcname");
  }
  return routines;
}

void EmitUserCoupler(ModelTraversal& traversal, const Members& m, const EntityTriple& entity,
                     const CouplerRecord& record, int jointCount) {
  const CouplerRoutines routines = ReadCouplerRoutines(m);
  const auto send = [&](const auto& joints, auto operation, auto nativeOperation) {
    Model_API& writer = traversal.modelWriter;
    const UserSubroutineTriple& routine = routines.coupling;
    if (traversal.isNonNativeSolverMode) {
      (writer.*operation)(entity, joints.byMarkers, routine.usrSub, routine.dllName.value_or(""));
    } else {
      (writer.*nativeOperation)(entity, joints.byId, routine, routines.derivative1,
                                routines.derivative2);
    }
  };
  if (jointCount == 2) {
    send(CoupledJoints<2>(record), &Model_API::SendOffUserSubTwoJointCoupler,
         &Model_API::SendOffUserSubTwoJointCouplerNative);
  } else if (jointCount == 3) {
    send(CoupledJoints<3>(record), &Model_API::SendOffUserSubThreeJointCoupler,
         &Model_API::SendOffUserSubThreeJointCouplerNative);
  }
}

}  // namespace

void ClassifyCoupler(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& coupler) {
  const Members m(coupler);
  const int jointCount = JointCount(m);
  const bool user = m.Flag("user");
  const auto list = [&](HandleList& couplers, std::vector<CouplerRecord>& records) {
    AppendHandleCopy(couplers, coupler);
    records.push_back(ReadCouplerRecord(m, jointCount, user));
  };
  if (jointCount == 2) {
    list(user ? traversal.userTwoJointCouplers : traversal.twoJointCouplers,
         user ? traversal.userTwoJointCouplerRecords : traversal.twoJointCouplerRecords);
    traversal.couplerJointPairs.push_back(
        {ReadJointVertices(traversal, m.Child("j1")), ReadJointVertices(traversal, m.Child("j2"))});
  } else if (jointCount == 3) {
    list(user ? traversal.userThreeJointCouplers : traversal.threeJointCouplers,
         user ? traversal.userThreeJointCouplerRecords : traversal.threeJointCouplerRecords);
  } else {
    WarnOfLeftOut(m, Concat("its itype [", m.Shared().Text("itype"), "] is not known"));
  }
}

void EmitCoupler(ModelTraversal& traversal, int index, int count, pksIObject& coupler,
                 const std::vector<CouplerRecord>& records) {
  const Members m(coupler);
  const CouplerRecord& record = records[index];
  const EntityTriple entity{record.id, record.varname, coupler.GetFullLocalLabel()};
  const int jointCount = JointCount(m);
  if (m.Flag("user")) return EmitUserCoupler(traversal, m, entity, record, jointCount);
  EmitRatioCoupler(traversal, {count, index}, entity, record, jointCount);
}

}  // namespace pks2inp

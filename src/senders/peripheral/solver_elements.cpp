#include "senders/peripheral/solver_elements.h"

#include "senders/core/conventions.h"
#include "text/text.h"

namespace pks2inp {
namespace {

std::vector<int> ReadVariableIds(pksIObject& array) {
  return CollectIndexedChildIds(array, "sv_", "", 1);
}

}  // namespace

void EmitSolverString(ModelTraversal& traversal, int index, int count, pksIObject& string) {
  const Members m(string);
  traversal.modelWriter.SendOffSolverString({count, index}, ReadEntity(m), m.Text("value"));
}

void EmitSolverVariable(ModelTraversal& traversal, int /*index*/, int /*count*/,
                        pksIObject& variable) {
  Model_API& writer = traversal.modelWriter;
  const Members m(variable);
  if (DeclinesUserSubroutine(m)) {
    writer.SendOffSolverVariable(ReadEntity(m), ReadPropertyValue(m, "value"));
  } else {
    writer.SendOffUserSubSolverVariable(ReadEntity(m), ReadUserSubroutine(m, "VARSUB"));
  }
}

void EmitSolverArray(ModelTraversal& traversal, int index, int count, pksIObject& array) {
  Model_API& writer = traversal.modelWriter;
  const Members m(array);
  const ListPrefix list{count, index};
  const EntityTriple entity = ReadEntity(m);
  const std::string type = m.Shared().Text("itype");
  if (type == "X") {
    writer.SendOffSolverXArray(list, entity, 0);
  } else if (type == "Y") {
    writer.SendOffSolverYArray(list, entity, 1);
  } else if (type == "U") {
    writer.SendOffSolverUArray(list, entity, ReadVariableIds(array));
  } else if (type == "PLANT_INPUT") {
    writer.SendOffSolverControlInputArray(list, entity, ReadVariableIds(array),
                                          m.Flag("use_in_mtx"));
  } else if (type == "PLANT_OUTPUT") {
    writer.SendOffSolverControlOutputArray(list, entity, ReadVariableIds(array),
                                           m.Flag("use_in_mtx"));
  } else if (type == "IC") {
    writer.SendOffSolverICArray(list, entity, m.RealList("ic"));
  }
}

void EmitStateEquation(ModelTraversal& traversal, int /*index*/, int /*count*/,
                       pksIObject& equation) {
  const Members m(equation);
  const int stateCount = m.Int("num_continuous_states");
  const int outputCount = m.Int("num_output_equations");
  const StateArrays arrays{.xArrayId = stateCount > 0 ? m.Int("x_array.id") : 0,
                           .uArrayId = m.Flag("use_u_array") ? m.Int("u_array.id") : 0,
                           .yArrayId = outputCount > 0 ? m.Int("y_array.id") : 0};
  const int icArrayId = m.Flag("use_ic_array") ? m.Int("ic_array.id") : 0;
  std::string dllName;
  Texts<5> routineNames;
  if (m.Flag("use_local_dll")) {
    dllName = m.Text("local_dll");
    for (std::size_t i = 0; i < routineNames.size(); ++i) {
      routineNames[i] = m.Text(Concat("local_routine", i + 1));
    }
  }
  traversal.modelWriter.SendOffStateEquation(ReadEntity(m), m.Flag("static_hold"), icArrayId,
                                             arrays, stateCount, outputCount, m.Text("usr_sub"),
                                             dllName, routineNames);
}

void EmitSolverDiff(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& equation) {
  Model_API& writer = traversal.modelWriter;
  const Members m(equation);
  const SolverDiffStart start{m.Flag("static_hold"), m.Real("ic"), m.Flag("implicit"),
                              m.Real("ic_dot")};
  if (DeclinesUserSubroutine(m)) {
    writer.SendOffSolverDiff(ReadEntity(m), start, ReadPropertyValue(m, "value"));
  } else {
    writer.SendOffUserSubSolverDiff(ReadEntity(m), start, ReadUserSubroutine(m, "DIFSUB"));
  }
}

void EmitControlSISO(ModelTraversal& traversal, int index, int count, pksIObject& block) {
  const Members m(block);
  traversal.modelWriter.SendOffControlSISO(
      {count, index}, ReadEntity(m), m.Flag("static_hold"),
      {m.Int("x_array.id"), m.Int("u_array.id"), m.Int("y_array.id")}, m.RealList("b"),
      m.RealList("a"));
}

}  // namespace pks2inp

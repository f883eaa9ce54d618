/*
 * Sends the solver's data elements, each function reading one object through Members and making at
 * most one call on the traversal's writer. Strings, arrays and control blocks also pass their
 * place in a list, as count and index; the others ignore both. Equations and control blocks refer
 * to their arrays by id alone, and a state equation gives 0 for an array that it does not use.
 */
#include "senders/peripheral/solver_elements.h"

#include "senders/core/conventions.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// Shared by the three kinds of array that hold variables, so that they collect the same children.
std::vector<int> ReadVariableIds(pksIObject& array) {
  return CollectIndexedChildIds(array, "sv_", "", 1);
}

}  // namespace

void EmitSolverString(ModelTraversal& traversal, int index, int count, pksIObject& string) {
  const Members m(string);
  const EntityTriple entity = ReadEntity(m);
  traversal.modelWriter.SendOffSolverString({count, index}, entity, m.Text("value"));
}

void EmitSolverVariable(ModelTraversal& traversal, int /*index*/, int /*count*/,
                        pksIObject& variable) {
  Model_API& writer = traversal.modelWriter;
  const Members m(variable);
  const EntityTriple entity = ReadEntity(m);
  // A variable goes out either as an expression or as a subroutine, never as both.
  if (DeclinesUserSubroutine(m)) {
    writer.SendOffSolverVariable(entity, ReadPropertyValue(m, "value"));
  } else {
    writer.SendOffUserSubSolverVariable(entity, ReadUserSubroutine(m, "VARSUB"));
  }
}

void EmitSolverArray(ModelTraversal& traversal, int index, int count, pksIObject& array) {
  Model_API& writer = traversal.modelWriter;
  const Members m(array);
  // The count comes before the index here, the reverse of the parameters; both are int, so a swap
  // would still compile.
  const ListPrefix list{count, index};
  const EntityTriple entity = ReadEntity(m);
  // The kind comes from the shared members, unlike the other values read here. A kind that no
  // branch names sends nothing.
  const std::string type = m.Shared().Text("itype");
  if (type == "X") {
    writer.SendOffSolverXArray(list, entity, 0);
  } else if (type == "Y") {
    writer.SendOffSolverYArray(list, entity, 1);
  } else if (type == "U") {
    writer.SendOffSolverUArray(list, entity, ReadVariableIds(array));
  } else if (type == "PLANT_INPUT") {
    const std::vector<int> variableIds = ReadVariableIds(array);
    writer.SendOffSolverControlInputArray(list, entity, variableIds, m.Flag("use_in_mtx"));
  } else if (type == "PLANT_OUTPUT") {
    const std::vector<int> variableIds = ReadVariableIds(array);
    writer.SendOffSolverControlOutputArray(list, entity, variableIds, m.Flag("use_in_mtx"));
  } else if (type == "IC") {
    writer.SendOffSolverICArray(list, entity, m.RealList("ic"));
  }
}

void EmitStateEquation(ModelTraversal& traversal, int /*index*/, int /*count*/,
                       pksIObject& equation) {
  const Members m(equation);
  const EntityTriple entity = ReadEntity(m);
  const std::string usrSub = m.Text("usr_sub");
  // An array id is read only when its flag or count says that the array is used: with two states
  // and no outputs, xArrayId is read and yArrayId is 0.
  StateArrays arrays{.uArrayId = m.Flag("use_u_array") ? m.Int("u_array.id") : 0};
  const int outputCount = m.Int("num_output_equations");
  arrays.yArrayId = outputCount > 0 ? m.Int("y_array.id") : 0;
  const int stateCount = m.Int("num_continuous_states");
  arrays.xArrayId = stateCount > 0 ? m.Int("x_array.id") : 0;
  const int icArrayId = m.Flag("use_ic_array") ? m.Int("ic_array.id") : 0;
  const bool staticHold = m.Flag("static_hold");
  std::string dllName;
  Texts<5> routineNames;
  // The members are numbered from 1, so indices 0 to 4 read local_routine1 to local_routine5.
  // Without a local library the library name stays empty.
  if (m.Flag("use_local_dll")) {
    dllName = m.Text("local_dll");
    for (std::size_t i = 0; i < routineNames.size(); ++i) {
      routineNames[i] = m.Text(Concat("local_routine", i + 1));
    }
  }
  traversal.modelWriter.SendOffStateEquation(entity, staticHold, icArrayId, arrays, stateCount,
                                             outputCount, usrSub, dllName, routineNames);
}

void EmitSolverDiff(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& equation) {
  Model_API& writer = traversal.modelWriter;
  const Members m(equation);
  const EntityTriple entity = ReadEntity(m);
  SolverDiffStart start{m.Flag("static_hold"), m.Real("ic")};
  start.icDot = m.Real("ic_dot");
  start.implicit = m.Flag("implicit");
  if (DeclinesUserSubroutine(m)) {
    writer.SendOffSolverDiff(entity, start, ReadPropertyValue(m, "value"));
  } else {
    writer.SendOffUserSubSolverDiff(entity, start, ReadUserSubroutine(m, "DIFSUB"));
  }
}

void EmitControlSISO(ModelTraversal& traversal, int index, int count, pksIObject& block) {
  const Members m(block);
  const EntityTriple entity = ReadEntity(m);
  // Unlike in EmitStateEquation, the three ids are read without a condition; their order is x, u,
  // y.
  const StateArrays arrays{m.Int("x_array.id"), m.Int("u_array.id"), m.Int("y_array.id")};
  const bool staticHold = m.Flag("static_hold");
  const std::vector<double> a = m.RealList("a");
  const std::vector<double> b = m.RealList("b");
  // b goes before a; both have the same type, so a swap would compile unnoticed.
  traversal.modelWriter.SendOffControlSISO({count, index}, entity, staticHold, arrays, b, a);
}

}  // namespace pks2inp

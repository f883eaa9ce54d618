// Solver strings, variables, arrays, equations and control blocks.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// Each function sends one object to the traversal's model writer, so a caller runs it once per
// object. They share one signature, although only strings, arrays and control blocks use the index
// and count.
void EmitSolverString(ModelTraversal& traversal, int index, int count, pksIObject& string);
void EmitSolverVariable(ModelTraversal& traversal, int index, int count, pksIObject& variable);
void EmitSolverArray(ModelTraversal& traversal, int index, int count, pksIObject& array);
void EmitStateEquation(ModelTraversal& traversal, int index, int count, pksIObject& equation);
void EmitSolverDiff(ModelTraversal& traversal, int index, int count, pksIObject& equation);
void EmitControlSISO(ModelTraversal& traversal, int index, int count, pksIObject& block);

}  // namespace pks2inp

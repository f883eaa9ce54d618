// Outputs: the results that the model asks for. One output makes a request for each pair of
// markers that it measures between.
#pragma once

#include <vector>

#include "collection/model_traversal.h"

namespace pks2inp {

// Fills the traversal's lists of requests, expression outputs and user outputs.
void ClassifyOutputs(ModelTraversal& traversal);

void EmitOutputRequest(ModelTraversal& traversal, int index, int count, pksIObject& output,
                       const std::vector<RequestRecord>& records);
void EmitExpressionRequest(ModelTraversal& traversal, int index, int count, pksIObject& output);
void EmitUserSubRequest(ModelTraversal& traversal, int index, int count, pksIObject& output);

}  // namespace pks2inp

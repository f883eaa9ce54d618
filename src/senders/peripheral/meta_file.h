// The results meta file, which tells a reader of the results on which bodies and markers the
// requested forces act.
#pragma once

#include <string>

#include "collection/model_traversal.h"

namespace pks2inp {

// Writes basePath + ".meta" for outputs of the forces on a body, or warns that it could not.
void WriteMetaFile(ModelTraversal& traversal, const std::string& basePath,
                   const HandleList& outputs);

}  // namespace pks2inp

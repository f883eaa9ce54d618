// The handle of a flexible body.
#pragma once

#include "host/model_access.h"
#include "standin/tree.h"

namespace standin {

pksIFlexbody* NewFlexbodyHandle(Model& model, Node& node);

}  // namespace standin

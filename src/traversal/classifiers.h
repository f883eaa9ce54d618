// Sorts host objects into the lists of the traversal. The list decides which operation an object
// reaches, and when; an object of a kind that is not known goes into none, with a warning.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void ClassifyCurve(ModelTraversal& traversal, int index, int count, pksIObject& curve);
void ClassifySolverArray(ModelTraversal& traversal, int index, int count, pksIObject& array);
// Also adds the joint to the body-joint graph; the bodies must have been collected.
void ClassifyJoint(ModelTraversal& traversal, int index, int count, pksIObject& joint);
void ClassifySpringDamper(ModelTraversal& traversal, int index, int count, pksIObject& spring);
void ClassifyBeam(ModelTraversal& traversal, int index, int count, pksIObject& beam);
// A user bushing of the kind "FIELD" is sent at once.
void ClassifyBush(ModelTraversal& traversal, int index, int count, pksIObject& bushing);
void ClassifyForce(ModelTraversal& traversal, int index, int count, pksIObject& force);

}  // namespace pks2inp

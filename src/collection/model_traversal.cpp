/*
 * Builds the hierarchy index when the traversal is constructed, and gives bodies their graph
 * vertices: rigid bodies come first, in list order, and flexible bodies follow.
 */
#include "collection/model_traversal.h"

#include "base/tables.h"

namespace pks2inp {
namespace {

int PostToSessionLog(void* owner, std::string_view text) {
  qzISession* session = static_cast<ModelTraversal*>(owner)->hostSession;
  return session ? session->PostMessageToLog(text) : 1;
}

}  // namespace

ModelTraversal::ModelTraversal(Model_API& modelWriter, qzISession* hostSession,
                               pksIObject& hostModel)
    : hostSession(hostSession),
      hostModel(hostModel),
      modelWriter(modelWriter),
      logStream(this, PostToSessionLog),
      hierarchy(hostModel),
      isNonNativeSolverMode(Members(hostModel).Text("SolverMode.value") != "Varnost") {
  hierarchy.BuildHierarchy();
}

std::optional<int> ModelTraversal::BodyVertex(const Members& body) const {
  const int id = body.Int("id");
  return BodyVertex(id, body.Flag("useflex"));
}

std::optional<int> ModelTraversal::BodyVertex(int id, bool onFlexBody) const {
  if (!onFlexBody) return rigidBodyById.Find(id);
  const std::optional<int> position = flexBodyById.Find(id);
  if (!position) return std::nullopt;
  // With 4 rigid bodies, the flexible body at position 2 is vertex 6. A rigid body added later
  // would shift this number, so the rigid list must be complete first.
  return Count(rigidBodyRecords) + *position;
}

}  // namespace pks2inp

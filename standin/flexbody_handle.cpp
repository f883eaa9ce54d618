#include "standin/flexbody_handle.h"

#include <optional>
#include <utility>

#include "standin/object_handle.h"

namespace standin {
namespace {

// Changes go to a draft of the handle's own, which a commit puts in place of the body's mesh.
class FlexbodyHandle final : public NodeHandle<pksIFlexbody> {
 public:
  using NodeHandle::NodeHandle;

  int ClearNodes() override {
    if (TheHost().Refuses()) return kFailed;
    draft = FlexMesh();
    return kOk;
  }
  int AddNode(std::uint32_t id, float x, float y, float z) override {
    return AddVectorOfNodes({id}, {x, y, z});
  }
  int AddVectorOfNodes(const std::vector<std::uint32_t>& ids,
                       const std::vector<float>& coordinates) override {
    if (TheHost().Refuses() || coordinates.size() != 3 * ids.size()) return kFailed;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      Draft().nodes.push_back(
          {ids[i], {coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]}});
    }
    return kOk;
  }
  int AddInterfaceNode(std::uint32_t id) override { return AddVectorOfInterfaceNodes({id}); }
  int AddVectorOfInterfaceNodes(const std::vector<std::uint32_t>& ids) override {
    if (TheHost().Refuses()) return kFailed;
    std::vector<std::uint32_t>& interfaceIds = Draft().interfaceIds;
    interfaceIds.insert(interfaceIds.end(), ids.begin(), ids.end());
    return kOk;
  }
  int CommitNodeChanges() override {
    if (TheHost().Refuses()) return kFailed;
    Draft().Sort();
    Mesh() = *std::exchange(draft, std::nullopt);
    return kOk;
  }

  int GetNodeCoordById(Coordinates& coordinates, std::uint32_t id, bool /*flag*/) override {
    const FlexMesh::Point* found = Mesh().Find(id);
    if (TheHost().Refuses() || !found) return kFailed;
    coordinates = found->position;
    return kOk;
  }
  int GetNumInterfaceNodes() override { return static_cast<int>(Mesh().interfaceIds.size()); }
  int GetInterfaceNodeIdByIndex(int position) override {
    return InRange(position) ? static_cast<int>(Mesh().interfaceIds[position]) : 0;
  }
  int GetInterfaceNodeCoordByIndex(Coordinates& coordinates, int position, bool flag) override {
    if (!InRange(position)) return kFailed;
    return GetNodeCoordById(coordinates, Mesh().interfaceIds[position], flag);
  }

 private:
  FlexMesh& Mesh() { return *node.contents->flexMesh; }
  FlexMesh& Draft() { return draft ? *draft : draft.emplace(Mesh()); }
  bool InRange(int position) { return position >= 0 && position < GetNumInterfaceNodes(); }

  std::optional<FlexMesh> draft;
};

}  // namespace

pksIFlexbody* NewFlexbodyHandle(Model& model, Node& node) {
  return new FlexbodyHandle(model, node);
}

}  // namespace standin

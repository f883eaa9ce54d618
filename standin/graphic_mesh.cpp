#include "standin/graphic_mesh.h"

#include <algorithm>

#include "standin/object_handle.h"

namespace standin {
namespace {

class MeshHandle final : public NodeHandle<pksIGMesh> {
 public:
  using NodeHandle::NodeHandle;

  int GetNodeCoordinatesArray(std::vector<float>& coordinates, bool /*flag*/) override {
    return Give(Mesh().coordinates, coordinates);
  }
  int GetTriaNodeIdxArray(std::vector<std::uint32_t>& indexes) override {
    return Give(Mesh().triangles, indexes);
  }
  int GetQuadNodeIdxArray(std::vector<std::uint32_t>& indexes) override {
    return Give(Mesh().quadrilaterals, indexes);
  }

 private:
  template <class Array>
  static int Give(const Array& array, Array& copy) {
    if (TheHost().Refuses()) return kFailed;
    copy = array;
    return kOk;
  }

  const GraphicMesh& Mesh() const { return *node.contents->graphicMesh; }
};

}  // namespace

bool GraphicMesh::IsArrayKey(std::string_view key) {
  return key == "$coordinates" || key == "$triangles" || key == "$quadrilaterals";
}

bool GraphicMesh::ReadArray(std::string_view key, std::span<const double> values) {
  if (key == "$coordinates") {
    coordinates.assign(values.begin(), values.end());
    return true;
  }
  if (!std::ranges::all_of(values, IsUnsigned)) return false;
  (key == "$triangles" ? triangles : quadrilaterals).assign(values.begin(), values.end());
  return true;
}

pksIObject* NewMeshHandle(Model& model, Node& node) { return new MeshHandle(model, node); }

}  // namespace standin

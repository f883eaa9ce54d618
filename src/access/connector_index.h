// Finds the connectors that are attached to a body without asking each of them again.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/handle.h"

namespace pks2inp {

// Whether the output asks for the forces of the connectors on one body.
bool IsBodyForceOutput(pksIObject& output);

// The joints and force elements at any depth, inactive ones included.
HandleList CollectConnectors(pksIObject& model);

struct AttachedConnector {
  pksIObject* object = nullptr;  // borrowed from the index
  bool bodyIsFirst = false;      // the body is its "b1", and not only its "b2"
};

class ConnectorIndex {
 public:
  explicit ConnectorIndex(HandleList list);

  // In the order of the list.
  std::span<const AttachedConnector> SelectConnectorsOnBody(pksIObject& body) const;

 private:
  HandleList connectors;
  std::unordered_map<std::string, std::vector<AttachedConnector>> byBody;  // by full varname
};

}  // namespace pks2inp

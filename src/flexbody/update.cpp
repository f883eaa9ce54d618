#include "flexbody/update.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "access/members.h"
#include "access/objects.h"
#include "flexbody/flex_inp_reader.h"
#include "text/text.h"

namespace pks2inp {
namespace {

void Post(std::string_view heading, std::span<const std::string> details = {}) {
  const Handle<qzISession> session = HostSession();
  if (!session) return;
  session->PostMessageToLog(heading);
  for (const std::string& line : details) session->PostMessageToLog(line);
}

void SetMember(pksIObject& object, std::string_view path, std::string_view expression) {
  if (const auto member = ChildOf(object, path).As<pksIDataMember>()) {
    member->SetRawExpression(expression);
  }
}

// Answers the ids, ascending.
std::vector<std::uint32_t> AddNodes(pksIFlexbody& flexbody, std::deque<NodeRecord> nodes) {
  std::ranges::stable_sort(nodes, {}, &NodeRecord::id);
  std::vector<std::uint32_t> ids;
  std::vector<float> coordinates;
  ids.reserve(nodes.size());
  coordinates.reserve(3 * nodes.size());
  for (const NodeRecord& node : nodes) {
    ids.push_back(node.id);
    coordinates.insert(coordinates.end(), node.position.begin(), node.position.end());
  }
  flexbody.AddVectorOfNodes(ids, coordinates);
  return ids;
}

// Takes the reader's nodes, and adds to its warnings.
void ReplaceNodes(pksIFlexbody& flexbody, FlexInpReader& reader, bool isCMS) {
  flexbody.ClearNodes();
  const std::vector<std::uint32_t> ids = AddNodes(flexbody, std::move(reader.nodes));
  if (!isCMS && !reader.attachmentSetFound) flexbody.AddVectorOfInterfaceNodes(ids);
  for (const std::uint32_t id : reader.interfaceNodes) {
    flexbody.AddInterfaceNode(id);
    if (std::ranges::binary_search(ids, id)) continue;
    reader.warnings.push_back(
        Concat("Coordinates for interface node ", static_cast<std::int32_t>(id),
               " could not be found in the INP file.  Defaulting coordinates to origin."));
    flexbody.AddNode(id, 0.0F, 0.0F, 0.0F);
  }
  flexbody.CommitNodeChanges();
}

// The name goes between double quotes into an expression that the host evaluates, so it must hold
// nothing that could end them.
std::optional<std::string_view> ProperLibrary(const FlexInpReader& reader) {
  std::string_view name = reader.library;
  if (name.size() >= 2 && name.starts_with('"') && name.ends_with('"')) {
    name = name.substr(1, name.size() - 2);
  }
  const auto unsafe = [](char c) { return c == '"' || IsControl(c); };
  if (!reader.hasLibrary || std::ranges::any_of(name, unsafe)) return std::nullopt;
  return name;
}

bool StoreLibrary(pksIFlexbody& flexbody, const FlexInpReader& reader, const std::string& path) {
  const std::optional<std::string_view> library = ProperLibrary(reader);
  if (!reader.hasType || !library) {
    Post(Concat("*SUBSTRUCTURE GENERATE statement ",
                reader.hasType ? "does not contain a proper library"
                               : "does not exist or does not contain a proper type",
                " within the INP file \"", path, "\"."));
    return false;
  }
  SetMember(flexbody, "ABAQUS.default_func_sup.value", Concat('"', *library, '"'));
  SetMember(flexbody, "ABAQUS.default_func_sup.working_path",
            flexbody.GetFullLocalVarname() + ".ABAQUS.func_inp.global_path");
  return true;
}

}  // namespace

bool ImportFlexbody(pksIFlexbody& flexbody) {
  const Members m(flexbody);
  const std::string inputType = m.Text("ABAQUS.input_type");
  const bool isCMS = inputType == "CMS";
  if (!isCMS && inputType != "FEA") return false;
  const std::string path = m.Text("ABAQUS.func_inp.global_value");
  if (path.empty()) return false;

  FlexInpReader reader(path);
  if (!reader.ParseInpFile(isCMS)) {
    // The misspelt solver name is on purpose.
    Post(Concat("An error occurred while reading flex data in ABAUQS INP File \"", path,
                "\": ", reader.errorText));
    return false;
  }
  ReplaceNodes(flexbody, reader, isCMS);
  if (!reader.warnings.empty()) {
    Post(Concat("The following warnings were encountered while parsing the ABAQUS INP File \"",
                path, "\":"),
         reader.warnings);
  }
  if (reader.hasType) SetMember(flexbody, "ABAQUS.z_num", Concat(reader.typeNumber));
  return !isCMS || StoreLibrary(flexbody, reader, path);
}

}  // namespace pks2inp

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
#include "flexbody/warning_tally.h"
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

// Takes the reader's nodes, and adds to its warnings. Of the interface nodes without coordinates,
// the first few are named, so that a large range that the file lacks makes no flood of lines.
void ReplaceNodes(pksIFlexbody& flexbody, FlexInpReader& reader, bool isCMS) {
  constexpr std::string_view kNotFound =
      " could not be found in the INP file.  Defaulting coordinates to origin.";
  flexbody.ClearNodes();
  const std::vector<std::uint32_t> ids = AddNodes(flexbody, std::move(reader.nodes));
  if (!isCMS && !reader.attachmentSetFound) flexbody.AddVectorOfInterfaceNodes(ids);
  WarningTally missing;
  for (const std::uint32_t id : reader.interfaceNodes) {
    flexbody.AddInterfaceNode(id);
    if (std::ranges::binary_search(ids, id)) continue;
    if (missing.Named()) {
      reader.warnings.push_back(
          Concat("Coordinates for interface node ", static_cast<std::int32_t>(id), kNotFound));
    }
    flexbody.AddNode(id, 0.0F, 0.0F, 0.0F);
  }
  missing.AppendRest(reader.warnings, [&](std::size_t rest) {
    return Concat("Coordinates for ", More(rest, "interface node"), kNotFound);
  });
  flexbody.CommitNodeChanges();
}

// The name goes between double quotes into an expression that the host evaluates, so it must hold
// nothing that could end them.
std::optional<std::string_view> ProperLibrary(const FlexInpReader& reader) {
  const std::string_view name = Unquoted(reader.library);
  const auto unsafe = [](char c) { return c == '"' || IsControl(c); };
  if (!reader.hasLibrary || std::ranges::any_of(name, unsafe)) return std::nullopt;
  return name;
}

// Why a file that was read cannot make the body; nothing when it can. A substructure's statement is
// judged first, so that a file without one, even an empty file, keeps the message it always had.
std::optional<std::string> Refusal(const FlexInpReader& reader, bool isCMS, std::string_view path) {
  const auto statement = [path](std::string_view problem) {
    return Concat(problem, " within the INP file \"", path, "\".");
  };
  if (isCMS && !reader.hasType) {
    return statement(
        "*SUBSTRUCTURE GENERATE statement does not exist or does not contain a proper type");
  }
  if (isCMS && !ProperLibrary(reader)) {
    return statement("*SUBSTRUCTURE GENERATE statement does not contain a proper library");
  }
  if (reader.nodes.empty()) {
    return statement("*NODE statement does not exist or does not contain a node");
  }
  return std::nullopt;
}

void PostWarnings(std::string_view path, std::span<const std::string> warnings) {
  if (warnings.empty()) return;
  Post(Concat("The following warnings were encountered while parsing the ABAQUS INP File \"", path,
              "\":"),
       warnings);
}

void StoreLibrary(pksIFlexbody& flexbody, std::string_view library) {
  SetMember(flexbody, "ABAQUS.default_func_sup.value", Concat('"', library, '"'));
  SetMember(flexbody, "ABAQUS.default_func_sup.working_path",
            flexbody.GetFullLocalVarname() + ".ABAQUS.func_inp.global_path");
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
  // The body is written to only once the whole file has been found good. The file's warnings
  // still come first: an *INCLUDE that is not read may be why it holds no node.
  if (const std::optional<std::string> refusal = Refusal(reader, isCMS, path)) {
    PostWarnings(path, reader.warnings);
    Post(*refusal);
    return false;
  }
  ReplaceNodes(flexbody, reader, isCMS);
  PostWarnings(path, reader.warnings);
  if (reader.hasType) SetMember(flexbody, "ABAQUS.z_num", Concat(reader.typeNumber));
  if (isCMS) StoreLibrary(flexbody, *ProperLibrary(reader));
  return true;
}

}  // namespace pks2inp

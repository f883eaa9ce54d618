/*
 * Writes a text file of nested Begin_ and End_ blocks: a header, then for each output its body and
 * the connectors that act on it, with their action, reaction and reference markers. The connectors
 * are indexed once, and the writer looks up each output's body in that index. A request block is
 * opened only after all its markers have been found, so none is left half written. Stream errors
 * are not handled on the way; one test after closing decides on the warning.
 */
#include "senders/peripheral/meta_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "access/connector_index.h"
#include "senders/core/bushings.h"
#include "text/local_time.h"
#include "text/numbers.h"
#include "text/output_file.h"

namespace pks2inp {
namespace {

// The texts of members, as the host gives them.
std::string Joined(const Members& m, std::initializer_list<std::string_view> paths,
                   std::string_view separator = ", ") {
  // Each text gets a separator in front, and the first one is cut off again: ", 1, 2" becomes "1,
  // 2". At least one path is needed, as substr throws when it starts past the end.
  std::string text;
  for (const std::string_view path : paths) text += Concat(separator, m.Text(path));
  return text.substr(separator.size());
}

std::string DateAndTime() {
  const std::tm now = LocalTimeNow();
  std::array<char, 100> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%c", &now)};
}

bool IsSame(const Members& a, const Members& b) {
  return a && b && a.Object().IsEqual(&b.Object());
}

// The path of a connector's reaction marker; empty when it has none. The rule differs from that of
// the requests on purpose.
std::string_view ReactionMarker(const Members& connector) {
  const auto floats = [](const Members& bushing) {
    return !IsLinearBushing(bushing) && IsFieldBushing(bushing);
  };
  const std::string hostType = connector.Object().GetType();
  if (hostType == "Bush") {
    if (floats(connector)) return "jfloat";
  } else if (hostType == "Joint" && connector.Shared().Flag("isbush")) {
    const Members bushing = connector.Child("bush");
    // Without its bushing such a joint has no path, and WriteRequestBlock leaves it out.
    if (!bushing) return {};
    if (floats(bushing)) return "bush.jfloat";
  } else if (hostType == "Force") {
    const std::string type = connector.Shared().Text("itype");
    if (type == "TRANS" || type == "ROT" || type == "TRANS_ROT") return "jfloat";
  }
  return "j";
}

// Borrows the stream, which must outlive the writer. Calls of Begin and End must be paired, since
// they keep the indentation.
class MetaFileWriter {
 public:
  MetaFileWriter(std::ostream& file, pksIObject& hostModel) : file(file), model(hostModel) {}

  void WriteHeader(std::string_view fileBase) {
    const Members gravity = model.Child("DS_Gravity");
    Begin("Header");
    Item("Version", "Trobisk Quillane");
    Item("PKS_FileName", Concat(fileBase, ".pks"));
    Item("REQ_FileName", Concat(fileBase, ".plt"));
    Item("Date_Time", DateAndTime());
    Item("Units",
         Joined(model.Child("DS_Units"),
                {"op_force.value", "op_length.value", "op_mass.value", "op_time.value"}, "/"));
    Item("Gravity", gravity ? Joined(gravity, {"igrav.value", "jgrav.value", "kgrav.value"})
                            : "Gravity not set");
    End("Header");
  }

  void WriteMetaBody(const ConnectorIndex& connectors, const Members& output) {
    const Members body = output.Child("body_ref");
    if (!body) return;
    const auto attached = connectors.SelectConnectorsOnBody(body.Object());
    if (attached.empty()) return;
    const std::vector<std::uint32_t> ids = ParseUnsignedList(output.Text("idstring"));
    Begin("Body");
    WriteBodyFields(body);
    // A connector that is left out still takes its id from the list.
    for (std::size_t k = 0; k < attached.size(); ++k) {
      // Ids go by place: with ids 11, 12 and 13 and an inactive second connector, the blocks carry
      // 11 and 13. Connectors past the end of the list get 0.
      WriteRequestBlock(Members(*attached[k].object), output, body, k < ids.size() ? ids[k] : 0);
    }
    End("Body");
  }

 private:
  void WriteBodyFields(const Members& body) {
    WriteNamesAndId(body);
    Item("Mass", body.Text("mass"));
    Item("Inertia", Joined(body, {"Ixx", "Iyy", "Izz", "Ixy", "Iyz", "Ixz"}));
    const Members shared = body.Shared();
    if (shared.Flag("usecm")) {
      // With uselprf off, the centre marker serves for both blocks.
      WriteMarkerBlock("LPRF", body.Child(shared.Flag("uselprf") ? "lprf" : "cm"));
      WriteMarkerBlock("CM", body.Child("cm"));
    } else {
      WriteMarkerBlock("LPRF", model.Child("Global_Frame"));
      WriteMarkerBlock("CM", model.Child("Global_Frame"));
    }
  }

  // Nothing for a connector that is implicit or inactive, or when a marker is missing.
  void WriteRequestBlock(const Members& connector, const Members& output, const Members& body,
                         std::uint32_t id) {
    if (connector.Shared().Object().IsImplicit() || !connector.Object().GetState()) return;
    std::string_view actionPath = "i";
    std::string_view reactionPath = ReactionMarker(connector);
    const Members bodyOfI = connector.Child("i.body");
    if (reactionPath.empty() || !bodyOfI) return;
    // The action is the marker on the body being written. For a connector with i on an arm and j
    // on a base, the base's block gets j as action and i as reaction.
    if (!IsSame(bodyOfI, body)) std::swap(actionPath, reactionPath);
    const Members action = connector.Child(actionPath);
    const Members reaction = connector.Child(reactionPath);
    if (!action || !reaction) return;
    const Members reference = ReferenceMarker(output, body, action, reaction);
    if (!reference) return;

    Begin("Request");
    Item("Type", "FORCE");
    Item("Varname", output.Object().GetFullVarname(false));
    const std::string connectorLabel = connector.Object().GetFullLocalLabel();
    Item("Label", Concat(connectorLabel, " (", output.Object().GetLabel(), ')'));
    Item("ID", Concat(id));
    WriteMarkerBlock("Action", action);
    WriteMarkerBlock("Reaction", reaction);
    WriteMarkerBlock("Reference", reference);
    End("Request");
  }

  // The result may borrow one of the two markers.
  Members ReferenceMarker(const Members& output, const Members& body, const Members& action,
                          const Members& reaction) const {
    if (output.Text("use_predefref") == "false") return output.Child("rm");
    const std::string frame = output.Shared().Text("predef_ref");
    if (frame == "LPRF") {
      // The body's own frame counts only when it is both switched on and present; otherwise the
      // centre marker takes its place.
      return body.Child(body.Shared().Flag("uselprf") && body.Has("lprf") ? "lprf" : "cm");
    }
    if (frame != "LOCAL") return model.Child("Global_Frame");
    // The reaction is tried first, so it wins when both markers sit on the body. When neither
    // does, the empty result makes WriteRequestBlock drop the request.
    for (const Members* marker : {&reaction, &action}) {
      if (IsSame(marker->Child("body"), body)) return Members(marker->Object());
    }
    return Members(ObjectHandle());
  }

  void WriteMarkerBlock(std::string_view kind, const Members& marker) {
    if (!marker) return;
    const Members shared = marker.Shared();
    // A centre marker that its body does not use is written with identity axes; its origin is
    // still read from the marker.
    const bool isUnusedCentre =
        IsSame(marker, marker.Child("body.cm")) && shared.Text("body.usecm") == "false";
    Begin("Marker");
    Item("Type", kind);
    WriteNamesAndId(marker);
    Item("Body_ID", marker.Text("body.id"));
    Item("Origin", shared.Flag("floating") ? "FloatMarker"
                                           : Joined(marker, {"origin.x", "origin.y", "origin.z"}));
    Item("Orientation", isUnusedCentre
                            ? "1, 0, 0, 0, 1, 0, 0, 0, 1"
                            : Joined(marker, {"xaxis.x", "xaxis.y", "xaxis.z", "yaxis.x", "yaxis.y",
                                              "yaxis.z", "zaxis.x", "zaxis.y", "zaxis.z"}));
    End("Marker");
  }

  void WriteNamesAndId(const Members& entity) {
    Item("Varname", entity.Object().GetFullVarname(false));
    Item("Label", entity.Object().GetFullLocalLabel());
    Item("ID", entity.Text("id"));
  }

  void Begin(std::string_view block) {
    Line(Concat("Begin_", block));
    // Raised after the line, and lowered before it in End, so both lines of a block stand at the
    // same indent.
    ++depth;
  }

  void End(std::string_view block) {
    // The depth is unsigned, so an End without its Begin would wrap it to a huge indent.
    --depth;
    Line(Concat("End_", block));
  }

  void Item(std::string_view key, std::string_view value) { Line(Concat(key, '=', value)); }

  // A line break in a text of the model would make two items of one.
  void Line(std::string text) {
    const auto isLineBreak = [](char c) { return IsOneOf(c, "\r\n"); };
    // Characters are replaced one by one, so a CR LF pair leaves two spaces.
    std::ranges::replace_if(text, isLineBreak, ' ');
    file << std::string(4 * depth, ' ') << text << '\n';
  }

  std::ostream& file;
  Members model;
  std::size_t depth = 0;
};

}  // namespace

void WriteMetaFile(ModelTraversal& traversal, const std::string& basePath,
                   const HandleList& outputs) {
  const std::string path = basePath + ".meta";
  std::ofstream file = OpenOutputFile(path);
  if (file.is_open()) {
    const ConnectorIndex connectors(CollectConnectors(traversal.hostModel));
    MetaFileWriter writer(file, traversal.hostModel);
    // Drops the folders: runs/arm gives arm. Without a slash find_last_of answers npos, and adding
    // 1 wraps to 0, so the whole name is kept.
    writer.WriteHeader(basePath.substr(basePath.find_last_of("/\\") + 1));
    for (const ObjectHandle& output : outputs) writer.WriteMetaBody(connectors, Members(*output));
  }
  // Closing flushes what is still buffered, so the test has to come after it to catch a late write
  // error.
  file.close();  // fails as well when the file is not open
  if (file.fail()) {
    Log(GetLogStream).Line("WARNING: The results meta file [", path, "] could not be written!");
  }
}

}  // namespace pks2inp

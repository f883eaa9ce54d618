/*
 * Builds the benchmark inputs as JSON text. Chain and UnnumberedModel repeat raw-string patterns
 * through Numbered, join the pieces into one member list and hand it to Load, which parses it into
 * a model. The first piece of a list has no leading comma and the later ones begin with one, so
 * the order of joining matters. WriteMesh and WriteMeshModel write files instead.
 */
#include "bench/models.h"

#include <array>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "standin/loader.h"
#include "text/text.h"

namespace pks2inp::bench {
namespace {

// In these patterns # stands for a running number and ~ for the one before it.

constexpr std::string_view kChainStart = R"(
"SolverMode": {"value": "ABAQUS", "_info_0": {"solver_filename": {"value": "chain.inp"}}},
"DS_Units": {"$type": "DataSet",
  "op_force": {"value": "NEWTON"}, "op_length": {"value": "MILLIMETER"},
  "op_mass": {"value": "KILOGRAM"}, "op_time": {"value": "SECOND"}},
"DS_ABAQUS_simopts": {"$type": "SimoptsDS",
  "simtype": {"$type": "OptionData", "value": "DYNAMIC"}},
"DS_ABAQUS_dyn_simopts": {"$type": "SimoptsDS", "time_period": {"$type": "RealData", "value": 1.0}},
"B_Ground": {"$type": "Body", "id": 1, "Ixx": 0.0, "cm": "@Global_Frame"},
"Global_Frame": {"$type": "Marker", "id": 1, "body": "@B_Ground"},
"tail0": {"$type": "Marker", "id": 3, "body": "@B_Ground", "origin": {"x": 100.0}},
"anchor0": {"$type": "Marker", "id": 5, "body": "@B_Ground", "origin": {"x": 100.0, "y": 12.5}},
"forces": {"$type": "Output", "id": 1, "idstring": "1,2,3,4,5,6,7,8", "type": "FORCE",
  "subtype": "ENTITY_SET", "entset_type": "BODIES", "use_predefref": false, "rm": "@Global_Frame"})";

// Digits next to # keep the IDs and places of the links apart: for link 7, #0 to #5 give the IDs
// 70 to 75, and #50.0 gives x = 750. The ~ ties each link to the one before, so link 1 needs the
// tail0 and anchor0 of kChainStart.
constexpr std::string_view kLink = R"(,
"link#": {"$type": "Body", "$label": "Link #", "id": #0, "usecm": true,
  "mass": 0.4, "Ixx": 45.5, "Iyy": 190.25, "Izz": 190.25,
  "cm": {"$type": "Marker", "id": #1, "body": "@link#", "origin": {"x": #50.0, "y": 0.0, "z": 0.0}}},
"head#": {"$type": "Marker", "id": #2, "body": "@link#", "origin": {"x": #00.0, "y": 0.0, "z": 0.0}},
"tail#": {"$type": "Marker", "id": #3, "body": "@link#", "origin": {"x": #99.5, "y": 0.0, "z": 0.0}},
"mount#": {"$type": "Marker", "id": #4, "body": "@link#", "origin": {"x": #00.0, "y": 12.5, "z": 0.0}},
"anchor#": {"$type": "Marker", "id": #5, "body": "@link#", "origin": {"x": #99.5, "y": 12.5, "z": 0.0}},
"joint#": {"$type": "Joint", "id": #, "type": "RevJoint",
  "b1": "@link#", "b2": "@tail~.body", "i": "@head#", "j": "@tail~"},
"bushing#": {"$type": "Bush", "id": #,
  "b1": "@link#", "b2": "@tail~.body", "i": "@mount#", "j": "@anchor~",
  "kx": {"type": "LIN", "lin": 1200.5}, "cx": {"type": "LIN", "lin": 1.2},
  "ky": {"type": "LIN", "lin": 1200.5}, "cy": {"type": "LIN", "lin": 1.2},
  "kz": {"type": "LIN", "lin": 800.25}, "cz": {"type": "LIN", "lin": 0.8},
  "ktx": {"type": "LIN", "lin": 5000.0}, "ctx": {"type": "LIN", "lin": 5.0},
  "kty": {"type": "LIN", "lin": 5000.0}, "cty": {"type": "LIN", "lin": 5.0},
  "ktz": {"type": "LIN", "lin": 2500.0}, "ctz": {"type": "LIN", "lin": 2.5}},
"spring#": {"$type": "SpringDamper", "id": #, "type": "CoilSpring",
  "b1": "@link#", "b2": "@tail~.body", "i": "@link#.cm", "j": "@anchor~",
  "k": {"type": "LIN", "lin": 35.5}, "c": {"type": "LIN", "lin": 0.35}})";

// The json delimiter is needed because the expression ends in a parenthesis and a quote, which
// would close a plain raw string.
constexpr std::string_view kLoad = R"json(,
"load#": {"$type": "Force", "id": #, "type": "LOA_FORCE",
  "b1": "@link#", "b2": "@B_Ground", "i": "@link#.cm", "j": "@Global_Frame",
  "f": {"type": "EXPR", "expr": "STEP(TIME, 0, 0, 0.2, #)*SIN(20*TIME)"}})json";

// The fields are wide enough for every size, so that no ID has to come from the pool.
constexpr std::string_view kSchemes = R"(
"Body_Id_Scheme": "SSSSEEEEE", "Marker_Id_Scheme": "SSSSEEEEE", "Joint_Id_Scheme": "SSSSEEEEE",
"Output_Id_Scheme": "SSSSEEEEE", "num": null)";

// Two of the five are markers, so a single system of 100,000 entities holds 40,000 of them.
constexpr std::string_view kFiveEntities = R"(,
"body#": {"$type": "Body", "num": null, "id": null},
"head#": {"$type": "Marker", "num": null, "id": null, "body": "@body#"},
"tail#": {"$type": "Marker", "num": null, "id": null, "body": "@body#"},
"joint#": {"$type": "Joint", "num": null, "id": null, "b1": "@body#"},
"output#": {"$type": "Output", "num": null, "id": null, "id2": null, "idstring": null,
  "type": "FORCE", "subtype": "ENTITY", "ent_type": "BODY", "body_ref": "@body#"})";

std::string Numbered(std::string_view pattern, int number) {
  std::string text;
  for (const char c : pattern) {
    // Both characters are replaced wherever they stand, so a pattern cannot hold either as plain
    // text. With 7, "@tail~.body" becomes "@tail6.body".
    if (c == '#' || c == '~') {
      Append(text, c == '#' ? number : number - 1);
    } else {
      text += c;
    }
  }
  return text;
}

std::unique_ptr<standin::Model> Load(std::string_view members) {
  std::istringstream text(Concat('{', members, '}'));
  return standin::LoadModel(text, "model.json");
}

// From -1000 to 1000, with five decimals.
std::string RandomCoordinate(std::minstd_rand& random) {
  // A remainder of 123,456,789 gives 234.56789; the largest, 199,999,999, gives 999.99999.
  const double value = static_cast<double>(random() % 200'000'000) * 1e-5 - 1000.0;
  // The longest text, -1000.00000, has 11 characters, so the conversion fits.
  std::array<char, 16> text;
  char* const first = text.data();
  return {first, std::to_chars(first, first + text.size(), value, std::chars_format::fixed, 5).ptr};
}

}  // namespace

std::unique_ptr<standin::Model> Chain(int bodies) {
  std::string members(kChainStart);
  for (int n = 1; n <= bodies; ++n) {
    members += Numbered(kLink, n);
    if (n % 10 == 0) members += Numbered(kLoad, n);
  }
  return Load(members);
}

std::unique_ptr<standin::Model> UnnumberedModel(int entities, int entitiesPerSystem) {
  // The text is left without its closing brace, which each copy gets below. The copies differ only
  // in the name of the system. For 10,000 entities in systems of 100, there are 20 groups of five
  // in each of 100 systems.
  std::string system = R"({"$type": "System", "num": null)";
  for (int n = 1; n <= entitiesPerSystem / 5; ++n) system += Numbered(kFiveEntities, n);
  std::string members(kSchemes);
  for (int n = 1; n <= entities / entitiesPerSystem; ++n) {
    members += Concat(",\"system", n, "\": ", system, '}');
  }
  return Load(members);
}

void WriteMesh(const std::filesystem::path& file, int nodes) {
  std::ofstream mesh(file, std::ios::binary);
  // The default seed gives the same coordinates on each run.
  std::minstd_rand random;
  // CountNodeLines relies on this layout: one header line, then numbers parted by exactly two
  // characters and lines by one.
  mesh << "*NODE\n";
  for (int id = 1; id <= nodes; ++id) {
    mesh << Concat(id);
    for (int axis = 0; axis < 3; ++axis) mesh << ", " << RandomCoordinate(random);
    mesh << '\n';
  }
}

void WriteMeshModel(const std::filesystem::path& file, const std::filesystem::path& mesh) {
  // Streaming a path writes it in double quotes, with inner quotes and backslashes escaped, so the
  // JSON text around it must not add its own.
  std::ofstream(file) << R"({"SolverMode": {"value": "ABAQUS"},
      "part": {"$type": "Body", "useflex": true, "flex": {"ABAQUS": {
        "input_type": "FEA", "func_inp": {"global_value": )"
                      << mesh << "}}}}}";
}

}  // namespace pks2inp::bench

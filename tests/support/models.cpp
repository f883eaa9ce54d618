/*
 * Builds the JSON text of a model from small pieces. Nearly every function returns members without
 * outer braces, so that results can be joined with And, nested in another entity or handed to
 * JsonObject. Names and texts are inserted as they are, without escaping.
 */
#include "tests/support/models.h"

#include <cmath>

#include "standin/tree.h"
#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// The value must already be JSON. Text adds the quotes for a string.
std::string Member(std::string_view name, std::string_view json) {
  return Concat('"', name, "\": ", json);
}

std::string Text(std::string_view name, std::string_view text) {
  return Member(name, Concat('"', text, '"'));
}

// Wraps the text in an object of its own: op_mass and kg give "op_mass": {"value": "kg"}.
std::string Value(std::string_view name, std::string_view text) {
  return Member(name, JsonObject({Text("value", text)}));
}

// Adds the comma only if there is more, so callers can pass on an empty default. The first part
// must not be empty.
std::string And(std::string_view members, std::string_view more) {
  return Concat(members, more.empty() ? "" : ", ", more);
}

}  // namespace

std::string Entity(std::string_view name, std::string_view type, int id, std::string_view more) {
  // JsonObject leaves out an empty more. Otherwise it may hold several members, already separated
  // by commas.
  return Member(name,
                JsonObject({Text("$type", type), Member("id", Concat(id)), std::string(more)}));
}

std::string Xyz(std::string_view name, double x, double y, double z) {
  using standin::ShortestText;
  return Member(name, JsonObject({Member("x", ShortestText(x)), Member("y", ShortestText(y)),
                                  Member("z", ShortestText(z))}));
}

std::string Axes(Point3 x, Point3 y, Point3 z) {
  return Concat(Xyz("xaxis", x.x, x.y, x.z), ", ", Xyz("yaxis", y.x, y.y, y.z), ", ",
                Xyz("zaxis", z.x, z.y, z.z));
}

std::string TurnedAboutX(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // The angle is in radians and turns y towards z. At a quarter turn, y points along (0, 0, 1) and
  // z along (0, -1, 0).
  return Axes(kUnitX, {0, c, s}, {0, -s, c});
}

std::string SolverMode(std::string_view mode, std::string_view deckPath) {
  return Member("SolverMode",
                JsonObject({Text("value", mode),
                            Member("_info_0", JsonObject({Value("solver_filename", deckPath)}))}));
}

std::string Units(std::string_view force, std::string_view length, std::string_view mass,
                  std::string_view time) {
  return Member("DS_Units", JsonObject({Value("op_force", force), Value("op_length", length),
                                        Value("op_mass", mass), Value("op_time", time)}));
}

std::string Ground() {
  // The marker stands beside the body, not inside it, and the two refer to each other by name.
  return And(Entity("B_Ground", "Body", 1, R"("Ixx": 0, "cm": "@Global_Frame")"),
             Marker("Global_Frame", 10, "B_Ground"));
}

std::string Body(std::string_view name, int id, std::string_view more) {
  // The marker cm lies inside the body and takes ten times its id: body 2 has cm 20. Id 1 would
  // give 10, which Ground uses for Global_Frame.
  const std::string members =
      And(R"("mass": 1, "Ixx": 1, "Iyy": 1, "Izz": 1, "usecm": true)", Marker("cm", 10 * id, name));
  return Entity(name, "Body", id, And(members, more));
}

std::string Marker(std::string_view name, int id, std::string_view body, std::string_view more) {
  // Adds the @ that makes the name a reference, so callers pass the bare name.
  return Entity(name, "Marker", id, And(Text("body", Concat('@', body)), more));
}

std::string Between(std::string_view i, std::string_view j) {
  // The bodies are reached through the markers, as in "@mi.body", so they need not be passed.
  return Concat(Text("i", Concat('@', i)), ", ", Text("j", Concat('@', j)), ", ",
                Text("b1", Concat('@', i, ".body")), ", ", Text("b2", Concat('@', j, ".body")));
}

std::string Joint(std::string_view name, int id, std::string_view type, std::string_view i,
                  std::string_view j, std::string_view more) {
  return Entity(name, "Joint", id, And(And(Text("type", type), Between(i, j)), more));
}

std::string Curve(std::string_view name, int id, std::string_view x, std::string_view y,
                  std::string_view more) {
  // Supplies the brackets, so x and y are bare lists such as "0, 1, 2".
  const std::string table =
      Concat(R"("eq_type": "CARTESIAN", "dim": "2D", "x": [)", x, R"(], "y": [)", y, ']');
  return Entity(name, "Curve", id, And(table, more));
}

std::string Output(std::string_view name, int id, std::string_view type, std::string_view subtype,
                   std::string_view more) {
  return Entity(name, "Output", id, And(And(Text("type", type), Text("subtype", subtype)), more));
}

std::string ArmOnGround(std::string_view moreOfMi, std::string_view moreOfMj) {
  // Takes the ids 1, 2, 10, 11, 20 and 21, the 20 through the arm's cm. Whatever a test adds needs
  // other ones.
  return And(And(Ground(), Body("arm", 2)),
             And(Marker("mi", 21, "arm", moreOfMi), Marker("mj", 11, "B_Ground", moreOfMj)));
}

}  // namespace pks2inp

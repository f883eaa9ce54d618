// Pieces from which tests put small models together. Each is JSON text for HostTest::Load; more is
// further members of the same object.
#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace pks2inp {

// "name": {"$type": type, "id": id, more}
std::string Entity(std::string_view name, std::string_view type, int id,
                   std::string_view more = "");
// "name": {"x": x, "y": y, "z": z}
std::string Xyz(std::string_view name, double x, double y, double z);
// The members xaxis, yaxis and zaxis of a marker.
std::string Axes(Point3 x, Point3 y, Point3 z);
// Those of a marker turned from the global axes by the angle in radians about global x.
std::string TurnedAboutX(double angle);

// The deck goes to deck.inp.
std::string SolverMode(std::string_view mode, std::string_view deckPath = "deck.inp");
std::string Units(std::string_view force, std::string_view length, std::string_view mass,
                  std::string_view time);

// B_Ground (id 1) and its marker Global_Frame (id 10).
std::string Ground();
// A rigid body of mass 1 with one marker, cm, whose id is 10 * id.
std::string Body(std::string_view name, int id, std::string_view more = "");
std::string Marker(std::string_view name, int id, std::string_view body,
                   std::string_view more = "");
// The members i, j, b1 and b2 of an entity between two markers, given by their paths.
std::string Between(std::string_view i, std::string_view j);
std::string Joint(std::string_view name, int id, std::string_view type, std::string_view i,
                  std::string_view j, std::string_view more = "");
std::string Output(std::string_view name, int id, std::string_view type, std::string_view subtype,
                   std::string_view more = "");

// A curve y(x); the two lists are numbers between commas.
std::string Curve(std::string_view name, int id, std::string_view x, std::string_view y,
                  std::string_view more = "");

// The ground, the body arm (id 2), and the markers mi (id 21) on the arm and mj (id 11) on the
// ground. Their nodes: Global_Frame 9000001, arm.cm 9000002, mi 9000003, mj 9000004. The arm takes
// the elements 7000000 and 7000001.
std::string ArmOnGround(std::string_view moreOfMi = "", std::string_view moreOfMj = "");

}  // namespace pks2inp

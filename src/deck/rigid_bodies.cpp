// The rigid bodies: each part with its mass and markers, and the ground that holds the origin.

#include <array>
#include <cmath>

#include "base/tables.h"
#include "deck/deck_smith.h"

namespace pks2inp {
namespace {

std::string EulerConnectorName(const Rigid_Body& part) { return Concat("PART_LPRF/", part.id); }

void WriteInitialVelocities(DeckFile& deck, const Rigid_Body& part) {
  const InitialVelocities& velocities = part.initialVelocity;
  if (velocities.given == decltype(velocities.given){}) return;
  deck.Line("*INITIAL CONDITIONS, TYPE=VELOCITY");
  for (int k = 0; k < Count(velocities.given); ++k) {
    if (velocities.given[k]) {
      deck.Data(Quoted(PartName(part.id, "_CG_ORIGIN")), k + 1, velocities.values[k]);
    }
  }
}

// The tensor's entries, whose off-diagonal ones are the negated products: row by row.
using Tensor = std::array<std::array<double, 3>, 3>;

Tensor TensorOf(const Inertia& i) {
  return {{{i.Ixx, -i.Ixy, -i.Ixz}, {-i.Ixy, i.Iyy, -i.Iyz}, {-i.Ixz, -i.Iyz, i.Izz}}};
}

// What is left of a zero after a turn is rounding, a few ulps of the trace: it becomes a zero,
// whose product the deck writes as "-0." as it does an unturned one's.
Inertia InertiaOf(const Tensor& t) {
  const double noise = 1e-12 * (std::abs(t[0][0]) + std::abs(t[1][1]) + std::abs(t[2][2]));
  const auto product = [noise](double entry) { return std::abs(entry) <= noise ? 0.0 : -entry; };
  return {t[0][0], t[1][1], t[2][2], product(t[0][1]), product(t[1][2]), product(t[0][2])};
}

// The inertia given in the axes of the inertia marker, in those of the centre of mass: R I R^T,
// where column j of R is the inertia marker's axis j in the centre of mass's axes.
Inertia InCentreOfMassAxes(const Inertia& inertia, const Orientation& inertiaAxes,
                           const Orientation& cmAxes) {
  Tensor r{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      r[row][column] = Dot(cmAxes.Axis(row), inertiaAxes.Axis(column));
    }
  }
  const Tensor given = TensorOf(inertia);
  Tensor turned{};
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) turned[a][b] += r[a][i] * given[i][j] * r[b][j];
      }
    }
  }
  return InertiaOf(turned);
}

void WriteSetOfParts(DeckFile& deck, std::string_view comment, std::string_view quotedSet,
                     const std::vector<std::string>& items) {
  deck.Comment(comment);
  deck.Line("*ELSET, ELSET=", quotedSet);
  deck.Items(items);
}

}  // namespace

void DeckSmith::WriteRigidBodies() {
  deckFile.Line("**");
  deckFile.Box("** RIGID BODIES  *");
  std::vector<std::string> masses;
  std::vector<std::string> eulerConnectors;
  for (const Rigid_Body& part : model->rigidBodyTable) {
    const bool isGround = &part == &model->rigidBodyTable.front();
    deckFile.Box(Concat("**   Part ", part.title, '/', part.id, isGround ? "  (Grounded)" : ""), 7);
    if (isGround) {
      WriteGroundPart(part);
    } else {
      WritePart(part);
      masses.push_back(Quoted(PartName(part.id, "_MASS")));
      eulerConnectors.push_back(Quoted(EulerConnectorName(part)));
    }
  }
  if (masses.empty()) return;  // and so are the Euler connectors
  WriteSetOfParts(deckFile, "Put all rigid body mass in an ELSET for gravity DLOAD",
                  DeckSet("RBODY_MASS"), masses);
  WriteSetOfParts(deckFile, "Put all Euler connector in an ELSET for RB coordinates output",
                  DeckSet("PART_LPRF_COORD"), eulerConnectors);
}

void DeckSmith::WritePart(const Rigid_Body& part) {
  const std::string centre = PartName(part.id, "_CG_ORIGIN");
  const std::string tiedNodes = PartName(part.id, "_LPRF_POS");
  const std::string lprfAxes = PartName(part.id, "_LPRF_AXES");
  const Orientation& cmAxes = Marker(part.cmMarkerIndex).orientation;

  deckFile.Line("**|");
  deckFile.Line("** Mass: ", part.mass, '|');
  deckFile.Line("**|");
  deckFile.Line("*RIGID BODY, REF NODE=", Quoted(centre), ", TIE NSET=", Quoted(tiedNodes));
  const NumberOwner writer{.role = NumberOwner::Role::MarkerOfPart, .body = PartPosition(part)};
  WriteMarkerNodes(centre, {part.cmMarkerIndex}, writer);
  WriteOrientation(PartName(part.id, "_CG_AXES"), cmAxes.xAxis, cmAxes.yAxis);
  // The part's reference node, which starts in the global frame.
  deckFile.Line("*NODE, NSET=", Quoted(tiedNodes));
  DefineNode(part.id, {.role = NumberOwner::Role::PartNode, .body = writer.body});
  deckFile.Data(part.id, Point3{});
  WriteOrientation(lprfAxes, kUnitX, kUnitY);
  WritePartMass(part);
  WriteInitialVelocities(deckFile, part);

  // This connector holds nothing; it measures the part's motion.
  BeginConnectorElements(EulerConnectorName(part));
  DefineElement(part.id, {.role = NumberOwner::Role::EulerConnector, .body = writer.body});
  deckFile.Data(part.id, kGlobalOriginNode, part.id);
  WriteConnectorSection(EulerConnectorName(part));
  deckFile.Line(" CARTESIAN, EULER");
  deckFile.Line("\"GLOBAL_AXES\", ", Quoted(lprfAxes));

  WriteMarkerNodes(tiedNodes, OtherMarkers(part), writer);
}

void DeckSmith::WritePartMass(const Rigid_Body& part) {
  const int centreNode = kFirstMarkerNode + part.cmMarkerIndex;
  const int position = PartPosition(part);
  const std::string massSet = DeckSet(PartName(part.id, "_MASS"));
  deckFile.Line("*ELEMENT, TYPE=MASS, ELSET=", massSet);
  deckFile.Data(NextElementNumber({.role = NumberOwner::Role::PartMass, .body = position}),
                centreNode);
  deckFile.Line("*MASS, ELSET=", massSet);
  deckFile.Line(part.mass, ',');

  const std::string inertiaSet = DeckSet(PartName(part.id, "_INERTIA"));
  const Inertia i = PartInertia(part);
  deckFile.Line("*ELEMENT, TYPE=ROTARYI, ELSET=", inertiaSet);
  deckFile.Data(NextElementNumber({.role = NumberOwner::Role::PartInertia, .body = position}),
                centreNode);
  deckFile.Line("*ROTARY INERTIA, ELSET=", inertiaSet,
                ", ORIENTATION=", Quoted(PartName(part.id, "_CG_AXES")));
  // The solver takes the tensor's entries, which are the negated products; a zero shows as "-0.".
  deckFile.Data(i.Ixx, i.Iyy, i.Izz, -i.Ixy, -i.Ixz, -i.Iyz);
}

// With the host's "useim", a part's inertia is given in the axes of its inertia marker; the writer
// has warned where that marker is away from the centre of mass, about which the deck takes it.
Inertia DeckSmith::PartInertia(const Rigid_Body& part) const {
  const int im = part.inertiaMarkerIndex;
  // 0: a marker that was not found, which the ground's stands for.
  if (im <= 0 || im == part.cmMarkerIndex) return part.inertia;
  const Orientation& inertiaAxes = Marker(im).orientation;
  const Orientation& cmAxes = Marker(part.cmMarkerIndex).orientation;
  if (AreSameAxes(inertiaAxes, cmAxes)) return part.inertia;
  return InCentreOfMassAxes(part.inertia, inertiaAxes, cmAxes);
}

void DeckSmith::WriteGroundPart(const Rigid_Body& ground) {
  const std::vector<int> markers = OtherMarkers(ground);
  deckFile.Line("*RIGID BODY, REF NODE=\"GLOBAL_ORIGIN\"",
                markers.empty() ? "" : ", TIE NSET=\"GROUNDED_NODE_SET\"");
  WriteMarkerNodes("GROUNDED_NODE_SET", markers,
                   {.role = NumberOwner::Role::MarkerOfPart, .body = PartPosition(ground)});
  deckFile.Line("*NODE, NSET=\"GLOBAL_ORIGIN\"");
  DefineNode(kGlobalOriginNode, {.role = NumberOwner::Role::GlobalOrigin});
  deckFile.Data(kGlobalOriginNode, Point3{});
  WriteOrientation("GLOBAL_AXES", kUnitX, kUnitY);
  deckFile.Line("*BOUNDARY");
  deckFile.Data(kGlobalOriginNode, "    ENCASTRE");
}

// The markers that are tied to the part. Its own three are among them only where something names
// their node and no part has that node for its centre.
std::vector<int> DeckSmith::OtherMarkers(const Rigid_Body& part) {
  std::vector<int> markers;
  for (const int k : MarkersOfBody(part.id)) {
    const bool isOwn =
        k == part.cmMarkerIndex || k == part.lprfMarkerIndex || k == part.inertiaMarkerIndex;
    if (!isOwn || (isNodeNamed[k] && !isPartCentre[k])) markers.push_back(k);
  }
  return markers;
}

void DeckSmith::WriteMarkerNodes(std::string_view set, const std::vector<int>& markerIndexes,
                                 NumberOwner writer) {
  if (markerIndexes.empty()) return;
  deckFile.Line("*NODE, NSET=", Quoted(set));
  for (const int k : markerIndexes) {
    writer.detail = k;
    DefineNode(kFirstMarkerNode + k, writer);
    deckFile.Data(kFirstMarkerNode + k, Marker(k).origin);
  }
}

}  // namespace pks2inp

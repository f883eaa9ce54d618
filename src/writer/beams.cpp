// Beams. The three kinds of section share one list and one table.

#include <algorithm>
#include <cmath>

#include "text/numbers.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// A length within a millionth of the distance between the markers is that distance.
constexpr double kSameLength = 1e-6;

// Ten digits show a difference of a millionth, but not the rounding of a distance.
std::string LengthText(double length) { return FormatGeneral(length, 10); }

// A direction within a millionth of a radian of an axis lies along it.
constexpr double kAlongAxis = 1e-6;

// In radians, from 0 to pi; 0 where a is the zero vector.
double AngleBetween(Point3 a, Point3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)); }

}  // namespace

// The host's beam runs along marker J's x axis, its section across it on J's y and z axes. The
// deck's element runs from J to I and takes J's y axis for its section's first direction, which
// the solver turns across the element; the second is the element's direction crossed with it.
void MBS_Writer::WarnIfBeamIsOffItsAxis(const EntityTriple& entity, const MBS_Beam& beam) const {
  const Orientation& axesJ = dataModel.markerTable[beam.markerJ].orientation;
  const Point3 element =
      dataModel.markerTable[beam.markerI].origin - dataModel.markerTable[beam.markerJ].origin;
  const double angle = AngleBetween(element, axesJ.xAxis);
  if (angle <= kAlongAxis) return;
  const double offY = AngleBetween(element, axesJ.yAxis);
  const std::string_view section =
      std::min(offY, Pi - offY) <= kAlongAxis
          ? "along J's y axis, which it takes for its section's first direction, so the solver "
            "cannot build its section"
      : Pi - angle <= kAlongAxis
          ? "against J's x axis, so its section's axis 3 stands against J's z axis"
          : "so its section stands turned against the model's";
  WarnOfEntity(entity,
               Concat("has its marker I ", FormatGeneral(angle * DegreesPerRadian, 6),
                      " degrees off the x axis of marker J, along which the model's beam runs: the "
                      "deck's element runs from J to I, ",
                      section));
}

// The deck's element runs between the markers' nodes, so it rests at their distance.
void MBS_Writer::WarnIfBeamIsPreloaded(const EntityTriple& entity, const MBS_Beam& beam) const {
  const double length = beam.properties.length;
  const double distance = Length(dataModel.markerTable[beam.markerI].origin -
                                 dataModel.markerTable[beam.markerJ].origin);
  if (std::abs(length - distance) <= kSameLength * std::max(std::abs(length), distance)) return;
  WarnOfEntity(entity, Concat("has a length of ", LengthText(length), ", but its markers are ",
                              LengthText(distance),
                              " apart: its element runs between them, without the preload of "
                              "the difference"));
}

MBS_Beam& MBS_Writer::AddBeam(ListPrefix list, const EntityTriple& entity,
                              const ConnectorQuadruple& connector, const BeamProperties& properties,
                              double dampingRatio) {
  // A beam that was not sent leaves an empty record, since the position names the element set. The
  // first beam that arrives opens the list, whatever its position.
  if (dataModel.beamTable.empty()) LogCount(list.count, "beams");
  dataModel.beamTable.resize(list.index);
  MBS_Beam& beam = AddConnector(dataModel.beamTable, list, entity, connector);
  beam.properties = properties;
  beam.dampingRatio = dampingRatio;
  if (dampingRatio != 0.0) {
    WarnOfEntity(entity, "has a damping ratio that the deck does not carry: " +
                             FormatGeneral(dampingRatio, 6));
  }
  WarnIfBeamIsPreloaded(entity, beam);
  WarnIfBeamIsOffItsAxis(entity, beam);
  return beam;
}

void MBS_Writer::SendOffGeneralBeam(ListPrefix list, const EntityTriple& entity,
                                    const ConnectorQuadruple& connector,
                                    const BeamProperties& properties, const GeneralSection& section,
                                    double dampingRatio) {
  AddBeam(list, entity, connector, properties, dampingRatio).section = section;
}

void MBS_Writer::SendOffCircularBeam(ListPrefix list, const EntityTriple& entity,
                                     const ConnectorQuadruple& connector,
                                     const BeamProperties& properties,
                                     const CircularSection& section, double dampingRatio) {
  AddBeam(list, entity, connector, properties, dampingRatio).section = section;
}

void MBS_Writer::SendOffRectangularBeam(ListPrefix list, const EntityTriple& entity,
                                        const ConnectorQuadruple& connector,
                                        const BeamProperties& properties,
                                        const RectangularSection& section, double dampingRatio) {
  AddBeam(list, entity, connector, properties, dampingRatio).section = section;
}

}  // namespace pks2inp

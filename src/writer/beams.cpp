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

}  // namespace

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

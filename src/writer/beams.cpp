// Beams. The three kinds of section share one list and one table.

#include "text/numbers.h"
#include "writer/mbs_writer.h"

namespace pks2inp {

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

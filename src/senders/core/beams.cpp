#include "senders/core/beams.h"

#include "api/arguments.h"
#include "senders/core/conventions.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {

void EmitBeam(ModelTraversal& traversal, int index, int count, pksIObject& beam) {
  Model_API& writer = traversal.modelWriter;
  const bool takesKinds = writer.QueryEntityFormat() == EntityFormat::ByEntity;
  const Members m(beam);
  const ListPrefix list{count, index};
  const EntityTriple entity = ReadEntity(m);
  const ConnectorQuadruple connector = ReadConnector(m);
  const BeamProperties properties{m.Real("length"), m.Real("E"), m.Real("G")};
  const bool byRatio = m.Text("damping_type") == "CRATIO";
  const double ratio = byRatio ? m.Real("cratio") : 0.0;
  const std::vector<double> matrix = byRatio ? std::vector<double>() : ParseRealList(m.Text("c"));

  const auto send = [&](auto withRatio, auto withMatrix, const auto& section) {
    if (byRatio) {
      (writer.*withRatio)(list, entity, connector, properties, section, ratio);
    } else {
      (writer.*withMatrix)(list, entity, connector, properties, section, matrix);
    }
  };
  const std::string type = m.Text("type");
  if (!takesKinds || type == "ARBITRARY") {
    send(&Model_API::SendOffGeneralBeam, &Model_API::SendOffBeam,
         GeneralSection{m.Real("area"), m.Real("I11"), m.Real("I22"), m.Real("I33"), m.Real("as2"),
                        m.Real("as3")});
  } else if (type == "CIRCULAR") {
    const double innerDiameter = m.Real("ID");  // read first, though sent second
    const double outerDiameter = m.Real("OD");
    send(&Model_API::SendOffCircularBeam, &Model_API::SendOffCircularBeamWitCMtx,
         CircularSection{outerDiameter, innerDiameter, m.Real("as")});
  } else if (type == "RECTANGULAR") {
    send(&Model_API::SendOffRectangularBeam, &Model_API::SendOffRectangularBeamCMtx,
         RectangularSection{m.Real("p2dim"), m.Real("p3dim"), m.Real("as2"), m.Real("as3")});
  } else {
    WarnOfLeftOut(m, Concat("its section type [", type, "] is not known"));
  }
}

}  // namespace pks2inp

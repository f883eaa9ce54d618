/*
 * Turns one host field into a single writer call, choosing among a user subroutine, a damping
 * matrix and a damping ratio.
 */
#include "senders/peripheral/fields.h"

#include "senders/core/conventions.h"
#include "text/numbers.h"

namespace pks2inp {

void EmitField(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& field) {
  Model_API& writer = traversal.modelWriter;
  const Members m(field);
  const EntityTriple entity = ReadEntity(m);
  const ConnectorQuadruple connector = ReadConnector(m);
  // A user field leaves here, so its stiffness, preload and length lists are not read.
  if (m.Flag("user")) {
    return writer.SendOffUserSubField(entity, connector, ReadUserSubroutine(m, "FIESUB"));
  }
  const std::vector<double> stiffness = ParseRealList(m.Text("k"));
  const std::vector<double> preload = ParseRealList(m.Text("f"));
  const std::vector<double> length = ParseRealList(m.Text("length"));
  const FieldArrays arrays{stiffness, preload, length};
  // MATRIX sends the list in "c"; another damping type sends the single ratio "cratio".
  if (m.Text("damping_type") == "MATRIX") {
    writer.SendOffFieldCMatrix(entity, connector, arrays, ParseRealList(m.Text("c")));
  } else {
    writer.SendOffField(entity, connector, arrays, m.Real("cratio"));
  }
}

}  // namespace pks2inp

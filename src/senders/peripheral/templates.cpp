/*
 * Sends one template's text to the model writer; type GRAPHICS goes out as SOLVER_COMMAND, other
 * types unchanged.
 */
#include "senders/peripheral/templates.h"

namespace pks2inp {

void EmitTemplate(ModelTraversal& traversal, int index, int count, pksIObject& object) {
  const Members m(object);
  const std::string type = m.Text("type");
  traversal.modelWriter.SendOffTemplate(
      {count, index}, type == "GRAPHICS" ? "SOLVER_COMMAND" : type, m.Text("text"));
}

}  // namespace pks2inp

// The export that translates a model.

#include "access/objects.h"
#include "exports/exports.h"
#include "exports/guarded.h"
#include "traversal/traverse_model.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// Locals are destroyed in reverse order, so the traversal and the writer go before the model and
// the deck writer they were given. True means only that nothing threw.
bool Translate(pksIObject& hostModel) {
  MBS_Model model;
  DeckSmith deckWriter;
  MBS_Writer writer(model, deckWriter);
  const Handle<qzISession> session = HostSession();
  ModelTraversal traversal(writer, session.Get(), hostModel);
  TraverseModel(traversal);
  return true;
}

// The translation's own log has gone with it.
void ReportAbortedTranslation() {
  const Handle<qzISession> session = HostSession();
  if (!session) return;
  for (const std::string_view line : kTranslationErrorLines) session->PostMessageToLog(line);
}

}  // namespace
}  // namespace pks2inp

bool WriteModel(pksIObject* model) {
  using namespace pks2inp;
  // A null model is reported like an aborted translation. The report is guarded too, since it may
  // throw itself.
  if (!model || !Guarded([model] { return Translate(*model); })) Guarded(ReportAbortedTranslation);
  return true;
}

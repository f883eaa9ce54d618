// Fixtures that run a model through the traversal, or through a whole translation.
#pragma once

#include "collection/model_traversal.h"
#include "tests/support/host_test.h"
#include "tests/support/models.h"
#include "tests/support/recording_writer.h"

namespace pks2inp {

// Looks at the calls that a writer gets.
class TraversalTest : public HostTest {
 protected:
  // Loads the model and walks it. The calls and the log start anew.
  void Traverse(const JsonMembers& members);
  // What a sender asks the host for (AskedFor) when it is handed the entity at the path alone, in
  // a traversal of the model that is loaded.
  Lines AskedForBy(void (*send)(ModelTraversal&, int, int, pksIObject&), std::string_view path);

  RecordingWriter writer;
};

// Looks at the deck and the log.
class TranslationTest : public HostTest {
 protected:
  // Loads the model and calls WriteModel. The model gets a SolverMode and consistent units unless
  // it has its own. The deck checker must find these problems, as a rule none.
  void Translate(JsonMembers members, const Lines& expectedProblems = {});
  // Has pks-host translate a file of examples/, which must succeed with a sound deck.
  void TranslateExample(std::string_view fileName);

  // Reads and checks a deck that was written some other way.
  void ReadDeck(const Lines& expectedProblems = {});

  // The lines of the log that start with "WARNING: ".
  Lines Warnings() const;

  Lines deck;
};

inline const std::string kSeparator = "**" + std::string(80, '-') + "**";

// A data line of 12-character fields, from their texts: Fields({"9000003", "3", "50."}).
std::string Fields(const Lines& texts);

}  // namespace pks2inp

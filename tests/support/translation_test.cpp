/*
 * Loads a model into the test host, runs it through part or all of the translation, and leaves the
 * results in the fixture's members for the test to look at. Traversals fill the recording writer,
 * whole translations fill deck and log. The log is cleared after loading, so that it holds only
 * what the run itself reports.
 */
#include "tests/support/translation_test.h"

#include <algorithm>

#include "access/objects.h"
#include "exports/exports.h"
#include "tests/support/deck_checker.h"
#include "traversal/traverse_model.h"

namespace pks2inp {

void TraversalTest::Traverse(const JsonMembers& members) {
  Load(members);
  writer.calls.clear();
  log.clear();
  const Handle<qzISession> session = HostSession();
  ModelTraversal traversal(writer.Api(), session.Get(), *root);
  TraverseModel(traversal);
}

Lines TraversalTest::AskedForBy(void (*send)(ModelTraversal&, int, int, pksIObject&),
                                std::string_view path) {
  const ObjectHandle entity = Get(path);
  const Handle<qzISession> session = HostSession();
  ModelTraversal traversal(writer.Api(), session.Get(), *root);
  // Made only now, so that the lookup of the path and the setup of the traversal are not heard.
  const AskedFor asked;
  send(traversal, 0, 1, *entity);
  return asked.heard;
}

void TranslationTest::Translate(JsonMembers members, const Lines& expectedProblems) {
  // The search covers the whole text, so the quoted name counts at any depth.
  const std::string given = JsonObject(members);
  if (given.find("\"SolverMode\"") == given.npos) members.push_back(SolverMode("ABAQUS"));
  if (given.find("\"DS_Units\"") == given.npos) {
    members.push_back(Units("NEWTON", "METER", "KILOGRAM", "SECOND"));
  }
  Load(members);
  log.clear();
  // Without this, a deck from an earlier call in the same test could pass for the new one.
  std::filesystem::remove("deck.inp");
  EXPECT_TRUE(WriteModel(root.Get()));
  ReadDeck(expectedProblems);
}

void TranslationTest::TranslateExample(std::string_view fileName) {
  const HostRun run = RunPksHost(Concat("translate '" PKS_EXAMPLES "/", fileName, "' -o deck.inp"));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  log = SplitLines(run.out);
  ReadDeck();
}

// The problems are compared as lists, so their order and number count too.
void TranslationTest::ReadDeck(const Lines& expectedProblems) {
  deck = SplitLines(ReadFile("deck.inp"));
  EXPECT_EQ(CheckDeck(deck), expectedProblems);
}

Lines TranslationTest::Warnings() const {
  Lines warnings;
  std::ranges::copy_if(log, std::back_inserter(warnings),
                       [](const std::string& line) { return line.starts_with("WARNING: "); });
  return warnings;
}

// Three texts give 38 characters: three fields of 12 and two commas. An empty line marks the first
// field reliably, because even an empty text is padded.
std::string Fields(const Lines& texts) {
  std::string line;
  for (const std::string& text : texts) line += Concat(line.empty() ? "" : ",", PadLeft(text, 12));
  return line;
}

}  // namespace pks2inp

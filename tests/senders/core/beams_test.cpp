/*
 * Checks how beams are sorted by damping and section, which operation sends them and which are
 * left out with a warning. BeamCalls traverses one fixed model of six beams, and the tests run it
 * with a writer that takes kinds of sections and with one that takes only general ones. They then
 * compare the recorded calls with Call and the log with Warnings. The last test fixes the order in
 * which EmitBeam asks for members.
 */
#include "senders/core/beams.h"

#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

class BeamSender : public TraversalTest {
 protected:
  // A beam has the dimensions of all the sections and both forms of damping, whatever its type, so
  // only the type, the damping type and the writer's format decide what is sent.
  static std::string Beam(std::string_view name, std::string_view type, std::string_view damping) {
    return Entity(name, "Beam", 5,
                  Concat(Between("mi", "mj"), R"(, "type": ")", type, R"(", "damping_type": ")",
                         damping, R"(", "length": 3, "E": 260, "G": 100, "cratio": 0.01,
                         "c": "{3, 1, 2}", "OD": 10, "ID": 8, "as": 1.1, "p2dim": 4, "p3dim": 6,
                         "as2": 1.2, "as3": 1.3, "area": 7, "I11": 11, "I22": 22, "I33": 33)"));
  }

  // The part that the operations share: id, names, ends, and then length 3, E 260 and G 100. The
  // start ends with the place in the list, and the end holds the section and the damping.
  static std::string Call(std::string_view start, std::string_view name, std::string_view end) {
    return Concat(start, ", 5, \"", name, "\", \"", name, "\", 21, 11, 2, 1, 3, 260, 100, ", end);
  }

  // The entity format must be set on the writer before this is called, because the traversal
  // happens here. The search for "Beam(" finds the plain SendOffBeam as well as the named kinds.
  Lines BeamCalls() {
    Traverse({ArmOnGround(), Beam("m", "CIRCULAR", "MATRIX"), Beam("c", "CIRCULAR", "CRATIO"),
              Beam("u", "OVAL", "CRATIO"), Beam("v", "CIRCULAR", "VISCOUS"),
              Beam("r", "RECTANGULAR", "CRATIO"), Beam("a", "ARBITRARY", "CRATIO")});
    std::erase_if(writer.calls, [](const auto& call) { return call.find("Beam(") == call.npos; });
    return writer.calls;
  }

  // Keeps the order of the log, which the tests rely on.
  Lines Warnings() const {
    Lines warnings = log;
    std::erase_if(warnings, [](const auto& line) { return !line.starts_with("WARNING: "); });
    return warnings;
  }

  static constexpr char kUnknownDamping[] =
      "WARNING: [v] (v, id 5) is left out: its damping type [VISCOUS] is not known!";
};

// The list has four places, for c, u, r and a. The beams m and v are refused for their damping
// before the list is sent, so they take no place and their warnings come first. The section of u
// is only looked at when its turn comes: it keeps place 1, which no call shows, and its warning is
// last.
TEST_F(BeamSender, SendsEachKindOfSectionByItsOwnOperationInOneList) {
  EXPECT_THAT(BeamCalls(),
              ElementsAre(Call("SendOffCircularBeam(4, 0", "c", "10, 8, 1.1, 0.01)"),
                          Call("SendOffRectangularBeam(4, 2", "r", "4, 6, 1.2, 1.3, 0.01)"),
                          Call("SendOffGeneralBeam(4, 3", "a", "7, 11, 22, 33, 1.2, 1.3, 0.01)")));
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: [m] (m, id 5) is left out: the selected solver takes no "
                          "matrix damping!",
                          kUnknownDamping,
                          "WARNING: [u] (u, id 5) is left out: its section type [OVAL] is not "
                          "known!"));
}

// Here the section type does not matter, so even OVAL is sent, by its area and moments. Matrix
// damping is accepted too: m goes by SendOffBeam in a separate list of one, after the others, with
// the values 3, 1, 2 in place of the ratio. Unknown damping is still refused.
TEST_F(BeamSender, SendsOnlyGeneralSectionsToAWriterThatTakesNoKinds) {
  writer.entityFormat = EntityFormat::General;
  const std::string general = "7, 11, 22, 33, 1.2, 1.3, 0.01)";
  EXPECT_THAT(BeamCalls(),
              ElementsAre(Call("SendOffGeneralBeam(4, 0", "c", general),
                          Call("SendOffGeneralBeam(4, 1", "u", general),
                          Call("SendOffGeneralBeam(4, 2", "r", general),
                          Call("SendOffGeneralBeam(4, 3", "a", general),
                          Call("SendOffBeam(1, 0", "m", "7, 11, 22, 33, 1.2, 1.3, [3, 1, 2])")));
  EXPECT_THAT(Warnings(), ElementsAre(kUnknownDamping));
}

// After the names, ids and beam values, the damping and then the section. The inner diameter is
// asked for before the outer, though it is sent after it.
TEST_F(BeamSender, AsksForTheDampingThenTheSection) {
  const Lines start = {"GetFullLocalVarname(b)",
                       "GetFullLocalLabel(b)",
                       "id",
                       "i.id",
                       "j.id",
                       "b1.id",
                       "b2.id",
                       "length",
                       "E",
                       "G",
                       "damping_type"};
  // The third case shows that a general writer gets area and moments for a circular beam and that
  // its diameters are never read, although the type is still asked for.
  const struct {
    const char* type;
    const char* damping;
    EntityFormat format;
    Lines then;
  } cases[] = {
      {"CIRCULAR", "CRATIO", EntityFormat::ByEntity, {"cratio", "type", "ID", "OD", "as"}},
      {"RECTANGULAR",
       "CRATIO",
       EntityFormat::ByEntity,
       {"cratio", "type", "p2dim", "p3dim", "as2", "as3"}},
      {"CIRCULAR",
       "MATRIX",
       EntityFormat::General,
       {"c", "type", "area", "I11", "I22", "I33", "as2", "as3"}},
  };
  for (const auto& c : cases) {
    // The model is loaded anew for each case, since the type and damping are part of its text.
    Load({ArmOnGround(), Beam("b", c.type, c.damping)});
    writer.entityFormat = c.format;
    Lines expected = start;
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    EXPECT_EQ(AskedForBy(EmitBeam, "b"), expected) << c.type << ' ' << c.damping;
  }
}

}  // namespace
}  // namespace pks2inp

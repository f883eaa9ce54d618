// The analysis step: its procedure, gravity and output requests.

#include "deck/deck_smith.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

// One rigid body is not enough: a table of size 1 gives false, and then gravity, the
// PART_LPRF_COORD history request and the *EL FILE request are left out.
bool HasMovingParts(const MBS_Model& model) { return model.rigidBodyTable.size() > 1; }

void WriteStaticProcedure(DeckFile& deck, const MBS_Model& m) {
  // Each fragment brings its own leading blank and trailing comma, so the line reads "*STATIC,
  // DIRECT, FACTOR=" or, for any other control text, "*STATIC, FACTOR=".
  const std::string_view control = m.staticIncControl == "DIRECT"    ? " DIRECT,"
                                   : m.staticIncControl == "NO STOP" ? " DIRECT=NO STOP,"
                                                                     : "";
  deck.Line("*STATIC,", control, " FACTOR=", Parameter{m.staticDampingFactor});
  deck.Data(m.staticSuggestedIncrement, m.staticTimePeriod, m.staticMinIncrement,
            m.staticMaxIncrement);
}

void WriteDynamicProcedure(DeckFile& deck, const MBS_Model& m) {
  // The tolerance and the increment limits reach the deck only under HAFTOL. Any other control
  // text, the empty one included, writes just the suggested increment and the period.
  if (m.dynamicIncControl == "HAFTOL") {
    deck.Line("*DYNAMIC, ALPHA=", Parameter{m.dynamicAlpha},
              ", HAFTOL=", Parameter{m.dynamicHaftol});
    deck.Data(m.dynamicSuggestedIncrement, m.dynamicTimePeriod, m.dynamicMinIncrement,
              m.dynamicMaxIncrement);
  } else {
    deck.Line("*DYNAMIC, ALPHA=", Parameter{m.dynamicAlpha});
    deck.Data(m.dynamicSuggestedIncrement, m.dynamicTimePeriod);
  }
}

// Two blanks follow the keyword's comma.
void WriteSetOutput(DeckFile& deck, std::string_view keyword, std::string_view set,
                    std::string_view variable) {
  deck.Line(keyword, ",  ELSET=", Quoted(set));
  deck.Line(' ', variable, ',');
}

}  // namespace

// Opens the step that WriteOutputRequests closes with *END STEP, so WriteGravity has to be called
// between the two.
void DeckSmith::WriteStep() {
  const MBS_Model& m = *model;
  // Unknown texts do not reach the deck: here they become STEP, and for the extrapolation below
  // LINEAR.
  const std::string_view amplitude = m.stepAmplitude == "RAMP" ? "RAMP" : "STEP";
  const bool named = m.stepExtrapolation == "PARABOLIC" || m.stepExtrapolation == "NO";
  deckFile.Comment("Fixed stepsize integrator (for fixed step output and linear time animation)");
  // A static step has this name too.
  deckFile.Line("*STEP, AMPLITUDE=", amplitude,
                ", EXTRAPOLATION=", named ? m.stepExtrapolation : "LINEAR",
                ", INC=", TruncateToInt(m.stepIncrementLimit),
                ", NLGEOM=YES, NAME=\"DYNAMIC ANALYSIS\", UNSYMM=YES");
  if (m.IsStaticStep()) {
    WriteStaticProcedure(deckFile, m);
  } else {
    WriteDynamicProcedure(deckFile, m);
  }
}

void DeckSmith::WriteGravity() {
  if (!HasMovingParts(*model)) return;
  const double magnitude = Length(model->gravity);
  // A zero vector has no direction and would divide by zero, so -Z stands in. The load is still
  // written, with its tiny or zero magnitude. Gravity (0, 0, -9810) gives 9810 and (0, 0, -1).
  const Point3 direction = magnitude > 1e-12 ? model->gravity / magnitude : Point3{0.0, 0.0, -1.0};
  deckFile.Box("**  Gravity load  *");
  deckFile.Line("*DLOAD");
  deckFile.Data("\"RBODY_MASS\",        GRAV", magnitude, direction);
}

// MBS_Writer removes its couplers before it asks for the deck; another caller may not.
void DeckSmith::WriteCouplerWarnings() {
  // Returns before the first blank line, so a model without couplers leaves no trace in the log.
  if (model->couplerTable.empty()) return;
  log.Line();
  for (const MBS_Coupler& coupler : model->couplerTable) {
    log.Line();
    log.Line("WARNING: Coupler/", coupler.id, " in the pks model is GONE!");
  }
  log.Line("         [Hint: If one of the joints has motion constraint,");
  log.Line("          you may remove coupler and apply motion constraints");
  log.Line("          to both joints.]");
  log.Line();
}

void DeckSmith::WriteOutputRequests() {
  deckFile.Comment("Write to binary output database file");
  deckFile.Line("** This is to workaround a bug in Vistrel - remove when thats fixed.");
  deckFile.Line("*OUTPUT, FIELD, FREQUENCY=1");
  deckFile.Line("*NODE OUTPUT, VARIABLE=PRESELECT");
  deckFile.Line("*ELEMENT OUTPUT, VARIABLE=PRESELECT");
  // Adds stress and strain to the preselected variables. It must stay ahead of the history *OUTPUT
  // line, since an element request belongs to the *OUTPUT before it.
  if (model->writeStressOutput) {
    deckFile.Line("*ELEMENT OUTPUT");
    deckFile.Line("S,E");
  }
  deckFile.Line("**");
  deckFile.Line("*OUTPUT, HISTORY, FREQUENCY=1");
  const auto request = [this](bool wanted, std::string_view set, std::string_view variable) {
    if (wanted) WriteSetOutput(deckFile, "*ELEMENT OUTPUT", set, variable);
  };
  request(outputSetTypes.contains("DISPLACEMENT"), "GENERAL_DISPLACEMENT_OUTPUTS", "CP");
  request(outputSetTypes.contains("VELOCITY"), "GENERAL_VELOCITY_OUTPUTS", "CV");
  request(outputSetTypes.contains("ACCELERATION"), "GENERAL_ACCELERATION_OUTPUTS", "CA");
  request(outputSetTypes.contains("FORCE"), "GENERAL_FORCE_OUTPUTS", "CTF");
  request(HasMovingParts(*model), "PART_LPRF_COORD", "CP");
  // The same set and variable as in the history request above, this time for the results file.
  if (HasMovingParts(*model)) {
    deckFile.Comment("Write to ascii result file");
    WriteSetOutput(deckFile, "*EL FILE", "PART_LPRF_COORD", "CP");
  }
  deckFile.Line("*FILE FORMAT, ASCII");
  // Ends what WriteStep began, so nothing that belongs to the step may be written after this.
  deckFile.Line("*END STEP");
}

}  // namespace pks2inp

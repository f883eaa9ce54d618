/*
 * Runs the whole translation of a model into a deck, in two passes over the same sections. The
 * first pass is made by a second DeckSmith whose deck file is never opened; what it learns of
 * named nodes and of the deck's own sets is moved into this one, which then writes the sections
 * for real. Model data comes before history data, because the step uses records that the model
 * sections leave in members.
 */
#include "deck/deck_smith.h"

#include "base/tables.h"
#include "text/local_time.h"
#include "text/numbers.h"

namespace pks2inp {

std::error_code DeckSmith::WriteDeck(const MBS_Model& finishedModel, const std::string& path,
                                     double simEndTime, int sampleSteps) {
  log.Line();
  log.Line(" Translator:  pks2inp v", finishedModel.apiVersion);
  log.Line();
  log.Line(" Writing Abaqus inp file ...J7");  // the "J7" is on purpose
  if (const std::error_code error = deckFile.Open(path)) return error;
  Prepare(finishedModel, path, simEndTime, sampleSteps);

  // The parts come first, yet must define the nodes that later sections name. A rehearsal, which
  // has neither file nor log, finds out which those are, and the sets that the deck makes itself.
  {
    DeckSmith rehearsal;  // freed before the deck is written, but for what it has learnt
    rehearsal.isRehearsal = true;
    rehearsal.Prepare(finishedModel, path, simEndTime, sampleSteps);
    // Line and Data return at once on the unopened file, but their arguments are still evaluated,
    // so a call that names a node within them still leaves its mark.
    rehearsal.WriteSections();
    // This has to follow this object's own Prepare, which sets every flag of isNodeNamed back to
    // false, and precede WriteSections, whose first sections already need the flags.
    isNodeNamed = std::move(rehearsal.isNodeNamed);
    deckSets = std::move(rehearsal.deckSets);
  }
  WriteSections();
  // Asked only after the last section, when every line has been seen. The finding goes to the log
  // alone and does not keep the deck from being completed.
  if (const auto line = deckFile.FirstNonFiniteLine()) {
    log.Line();
    log.Line("WARNING: The deck holds a number that is not finite, first in line ", *line, "!");
  }
  return deckFile.Close();
}

void DeckSmith::Prepare(const MBS_Model& finishedModel, const std::string& path, double simEndTime,
                        int sampleSteps) {
  // Only the address is kept, so the model must outlive the writing and stay unchanged between the
  // two passes.
  model = &finishedModel;
  deckPath = path;
  endTime = simEndTime;
  samplingSteps = sampleSteps;

  const int markerCount = Count(model->markerTable);
  // The positions under each body id are in ascending order, as in the marker table. They are
  // appended, so preparing the same object twice would list each marker twice.
  for (int k = 0; k < markerCount; ++k) markersByBodyId[Marker(k).bodyId].push_back(k);
  isPartLprf = isPartCentre = isNodeNamed = std::vector<bool>(markerCount);
  // The table's first body is passed over, so it flags no marker as LPRF or centre. The indexes of
  // the others must lie within the marker table, as the access does not check them.
  for (int k = 1; k < Count(model->rigidBodyTable); ++k) {
    isPartLprf[model->rigidBodyTable[k].lprfMarkerIndex] = true;
    isPartCentre[model->rigidBodyTable[k].cmMarkerIndex] = true;
  }
  if (!isRehearsal) FixNumbers();
}

void DeckSmith::WriteSections() {
  WriteHeading();
  WriteModelSummary();
  WriteModelData();
  WriteHistoryData();
}

void DeckSmith::WriteHeading() {
  deckFile.Line("*HEADING");
  deckFile.Line(" MBS Translated From Pelorin PKS (", FormatDateStamp(LocalTimeNow()), ")");
  deckFile.Line("**");
  deckFile.Line("** Translator: pks2inp version ", model->apiVersion);
  deckFile.Line("**");
}

void DeckSmith::WriteModelSummary() {
  const MBS_Model& m = *model;
  const auto line = [this](const auto&... pieces) { deckFile.Line("**        ", pieces...); };
  deckFile.Line("**   MODEL SUMMARY                                             |");
  if (m.unitsKnown) {
    line("PKS model units: (length: ", m.lengthUnit, ", time: ", m.timeUnit,
         ", force: ", m.forceUnit, ", mass: ", m.massUnit, ")");
    if (m.IsMassScaled()) {
      line("Mass/Inertia scaled by a factor of [", ToUpper(FormatGeneral(m.massScale, 6)),
           "] for unit consistency.");
    } else {
      line("Consistent unit set detected. No mass scaling applied.");
    }
  } else {
    line("Unknown PKS model units: ", m.lengthUnit, ' ', m.timeUnit, ' ', m.forceUnit, ' ',
         m.massUnit);
    line("WARNING: Mass scaling will not be applied due to unknown unit set.");
  }
  // The two sums overlap the lines below: 12 joint and 2 motion constraints show as 14, then as 12
  // and 2 again.
  const int bodyCoordinates = m.rigidBodyCoordinateCount + m.flexBodyCoordinateCount;
  const int constraints = m.jointConstraintCount + m.motionConstraintCount;
  line("Generalized Coordinates  : ", PadLeft(m.generalizedCoordinateCount, 4));
  line("Body Coordinates         : ", PadLeft(bodyCoordinates, 4), " (including ground body)");
  line("Flex Modal Coordinates   : ", PadLeft(m.modalCoordinateCount, 4));
  line("Kinematic Constraints    : ", PadLeft(constraints, 4), " (including ground constraints)");
  line("Joint Constraints        : ", PadLeft(m.jointConstraintCount, 4));
  line("Motion Constraints       : ", PadLeft(m.motionConstraintCount, 4));
  line("Net Degrees of Freedom   : ", PadLeft(m.netDegreesOfFreedom, 4));
}

// The order matters beyond the layout. Connector sections such as the bushings register their
// elements, which force outputs look up later, so the general outputs come after them. The
// amplitudes fill the lists of motions and loads that the history data reads.
void DeckSmith::WriteModelData() {
  deckFile.Line("**");
  deckFile.Box(
      "**                                 M O D E L   D A T A                             *");
  WriteTemplateText(TemplatePosition::ModelHead);
  WriteRigidBodies();
  WriteSubstructures();
  WriteFeaBodies();
  WriteBallAndFixedJoints();
  WriteJointConnectors();
  WriteTranslationalSpringDampers();
  WriteTorsionalSprings();
  WriteLineForceElements();
  WriteBushingForceElements();
  WriteBeamForceElements();
  WriteAmplitudes();
  WriteGeneralOutputs();
  WriteTemplateText(TemplatePosition::ModelTail);
}

void DeckSmith::WriteHistoryData() {
  deckFile.Banner(
      "**                               H I S T O R Y   D A T A                           *");
  WriteTemplateText(TemplatePosition::HistoryHead);
  WriteStep();
  WriteTemplateText(TemplatePosition::StepHead);
  WriteGravity();
  WriteConcentratedLoads();
  WriteLineForceLoads();
  WriteConnectorMotions();
  WriteCouplerWarnings();
  WriteTemplateText(TemplatePosition::StepTail);
  WriteOutputRequests();
  WriteTemplateText(TemplatePosition::HistoryTail);
}

// Several records for one position are written in table order, each under its own title. A record
// without text still gets the title, since Verbatim then writes nothing.
void DeckSmith::WriteTemplateText(TemplatePosition position) {
  for (const Template& record : model->templateTable) {
    if (record.position != position) continue;
    deckFile.Box("**  PELORIN TEMPLATE TEXT  *", 26);  // two narrower than its title
    deckFile.Verbatim(record.text);
  }
}

}  // namespace pks2inp

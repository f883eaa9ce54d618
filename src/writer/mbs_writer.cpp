/*
 * Runs a translation from its opening banner to its closing lines: the model-wide values are
 * stored in dataModel, and the last call completes the model and has the deck written.
 * BeginSendOffModelData passes the log to the deck writer and keeps the deck's path, so the log
 * stream has to be set before it. EndSendOffModelData comes last, since its totals and the deck
 * draw on what the calls in between have stored. The Warn methods serve the operations on single
 * entities and turn a problem text into one log line.
 */
#include "writer/mbs_writer.h"

#include <algorithm>

#include "text/numbers.h"

namespace pks2inp {
namespace {

// The longest texts that the deck and the log show.
constexpr std::size_t kUnitNameLength = 20;
constexpr std::size_t kApiVersionLength = 135;
// A path of 1030 characters is shown as its first 1023 and "...".
constexpr std::size_t kFailedDeckPathLength = 1023;

void LogBanner(const Log& log) {
  const std::string asterisks(62, '*');
  log.Line();
  log.Line(asterisks);
  log.Line("**                                                          **");
  log.Line("**          pks2inp: Pelorin to ABAQUS translator           **");
  log.Line("**                                                          **");
  log.Line(asterisks);
  log.Line("**      Read the warnings below before using the deck.      **");
  log.Line(asterisks);
  log.Line();
}

// One line whatever the path holds: a control character, which could end or hide the line, becomes
// a blank, and a path too long for one line of the log is cut.
void LogDeckFailure(const Log& log, std::string_view path, const std::error_code& error) {
  const bool isCut = path.size() > kFailedDeckPathLength;
  std::string line = Concat("ERROR: The deck [", path.substr(0, kFailedDeckPathLength),
                            isCut ? "..." : "", "] cannot be written: ", error.message(), '!');
  // Done on the finished line, so that control characters in the system's error message are
  // blanked as well as those in the path.
  std::ranges::replace_if(line, IsControl, ' ');
  log.Line(line);
}

// Known units without scaling log nothing. The factor is read from the model, so ApplyMassScaling
// has to run first.
void LogMassScaling(const Log& log, const MBS_Model& model) {
  if (!model.unitsKnown) {
    log.Line();
    log.Line("WARNING: Mass Scaling Will Not Be Applied Due To Unknown Unit Set!");
  } else if (model.IsMassScaled()) {
    log.Line();
    log.Line("Model unit: length - ", model.lengthUnit);
    log.Line("            time   - ", model.timeUnit);
    log.Line("            force  - ", model.forceUnit);
    log.Line("            mass   - ", model.massUnit);
    log.Line();
    log.Line("Mass scaling factor [=", FormatGeneral(model.massScale, 6),
             "] is automatically applied for maintaining unit consistency.");
  }
}

// Runs before the counts and the deck, which therefore see an empty coupler table.
void RemoveCouplers(const Log& log, MBS_Model& model) {
  if (model.couplerTable.empty()) return;
  log.Line();
  log.Line("WARNING: Coupler constraint NOT supported in the solver!");
  log.Line("         The coupler(s) will NOT be preserved in translation!");
  log.Line("         Translation will continue but the translated model");
  log.Line("         differs and may lead to unexpected behavior.");
  // The size has to be logged before the table is cleared, or the line would report 0.
  log.Line("         Removing ", model.couplerTable.size(), " coupler constraint(s) ...");
  model.couplerTable.clear();
}

void LogModelSummary(const Log& log, const MBS_Model& m) {
  log.Line();
  log.Line("<Model Summary>");
  log.Line();
  log.Line("Total Number of Generalized Coordinates = ", m.generalizedCoordinateCount);
  log.Line("      Number of Body Coordinates        = ",
           m.rigidBodyCoordinateCount + m.flexBodyCoordinateCount);
  log.Line("      (including ground body)");
  log.Line("      Number of Flex Modal Coordinates  = ", m.modalCoordinateCount);
  log.Line();
  log.Line("Total Number of Kinematic Constraints   = ",
           m.jointConstraintCount + m.motionConstraintCount);
  log.Line("      (including ground constraints)");
  log.Line("      Number of Joint Constraints       = ", m.jointConstraintCount);
  log.Line("      Number of Motion Constraints      = ", m.motionConstraintCount);
  log.Line();
  log.Line("Net Degrees of Freedom of the Mechanism = ", m.netDegreesOfFreedom);
  log.Line("Number of Velocity Initial Conditions   = ", m.velocityInitialConditionCount);
}

// Empty when the deck has a node for the marker that moves with its body.
std::string AttachmentProblem(const MBS_Model& model, int markerId) {
  // Position 0 stands for the ground, so an id that is not found falls back to it and both cases
  // get the same answer.
  const int index = model.markerById.Find(markerId).value_or(0);
  if (index == 0) {
    return Concat("marker ", markerId, " is not found and the ground takes its place");
  }
  const int bodyId = model.markerTable[index].bodyId;
  if (model.rigidBodyById.Find(bodyId) || model.flexBodyById.Find(bodyId)) return {};
  return Concat("marker ", markerId, " is on a body that the deck does not hold");
}

}  // namespace

// There is no spanning tree to report: the level is set to 0 so that the caller never reads an
// unset value.
bool MBS_Writer::QuerySpanningTree(int& reportLevel) {
  reportLevel = 0;
  return false;
}

void MBS_Writer::BeginSendOffModelData(std::string_view modelFileName,
                                       std::string_view deckFileName) {
  deckWriter.log = log;
  // The member is a string of its own, so the caller's text need not outlive this call although
  // the path is used only at the end.
  outputFilePath = deckFileName;
  LogBanner(log);
  if (!modelFileName.empty()) {
    log.Line("Source file:");
    // Only the logged text changes: C:\models\arm is shown as C:/models/arm.
    log.Line(" [", ReplaceAll(std::string(modelFileName), '\\', '/'), "]");
    log.Line();
  }
  log.Line("*** Begin sending off model data");
}

void MBS_Writer::SendOffApiVersion(std::string_view versionText) {
  log.Line(" Sending off API version string [", versionText, "] ...");
  // The log line above shows the whole text, while the model keeps at most 135 characters. A
  // shorter or empty text passes through substr unchanged.
  dataModel.apiVersion = versionText.substr(0, kApiVersionLength);
}

// The datasets have arrived. The deck's step always has a time period of its own, and that goes
// before the caller's default.
void MBS_Writer::SendOffSimulationEndTime(double /*endTime*/) {
  // simEndTime stays at its initial 1.0 if this call never comes.
  simEndTime = dataModel.StepTimePeriod();
}

// The order is force, length, mass, time. All four have the same type, so the compiler does not
// notice a swap.
void MBS_Writer::SendOffModelUnits(std::string_view forceUnit, std::string_view lengthUnit,
                                   std::string_view massUnit, std::string_view timeUnit) {
  log.Line(" Sending off model unit ...");
  dataModel.forceUnit = forceUnit.substr(0, kUnitNameLength);
  dataModel.lengthUnit = lengthUnit.substr(0, kUnitNameLength);
  dataModel.massUnit = massUnit.substr(0, kUnitNameLength);
  dataModel.timeUnit = timeUnit.substr(0, kUnitNameLength);
}

void MBS_Writer::SendOffGravity(bool gravityOn, Point3 gravity) {
  log.Line(" Sending off gravity vector ...");
  // With gravity off the vector is ignored and the model keeps the one it has; nothing is set to
  // zero here.
  if (gravityOn) dataModel.gravity = gravity;
}

// The order matters: scaling precedes its log lines, couplers go before the counting, and the
// counts precede the summary that prints them. The deck is written last, from the finished model.
void MBS_Writer::EndSendOffModelData() {
  log.Line("*** End sending off model data");
  dataModel.AssociateSpringDampersWithJoints();
  dataModel.ApplyMassScaling();
  LogMassScaling(log, dataModel);
  RemoveCouplers(log, dataModel);
  dataModel.CountVelocityInitialConditions();
  dataModel.CountDegreesOfFreedom();
  LogModelSummary(log, dataModel);
  // An error_code is true when it holds an error, so this branch is the failure. It returns early
  // to keep the completion lines out of the log.
  if (const std::error_code error =
          deckWriter.WriteDeck(dataModel, outputFilePath, simEndTime, sampleSteps)) {
    log.Line();
    LogDeckFailure(log, outputFilePath, error);
    log.Line(kTranslationError);
    log.Line();
    return;
  }
  log.Line();
  log.Line("TRANSLATION COMPLETED");
  log.Line();
  log.Line("Output File : ", outputFilePath);
  log.Line();
}

// The exclamation mark is added here, so a problem text should end without punctuation.
void MBS_Writer::WarnOfEntity(const EntityTriple& entity, std::string_view problem) const {
  log.Line("WARNING: ", WarningName(entity), ' ', problem, '!');
}

// Lets a caller pass on the result of a checking function directly, where an empty text means that
// nothing is wrong.
void MBS_Writer::WarnIfAny(const EntityTriple& entity, std::string_view problem) const {
  if (!problem.empty()) WarnOfEntity(entity, problem);
}

void MBS_Writer::WarnIfUnattached(const EntityTriple& entity,
                                  std::initializer_list<int> markerIds) {
  std::string problems;
  for (const int markerId : markerIds) {
    const std::string problem = AttachmentProblem(dataModel, markerId);
    // Two bad markers share one warning, as in "marker 7 is not found and the ground takes its
    // place; marker 9 is on a body that the deck does not hold".
    if (!problem.empty()) problems += Concat(problems.empty() ? "" : "; ", problem);
  }
  // The varname is recorded only when there is a problem, because the left test ends the condition
  // first. A call without problems thus does not silence a later one for the same entity.
  if (problems.empty() || !unattachedEntities.insert(entity.varname).second) return;
  WarnOfEntity(entity, "is not attached as in the model: " + problems);
}

}  // namespace pks2inp

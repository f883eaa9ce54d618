// The spring-dampers, as connector elements from marker J to marker I. The two sections differ on
// purpose in their comments, separators and trailing commas; their forces follow one law.

#include "base/tables.h"
#include "deck/behaviour.h"
#include "deck/deck_smith.h"
#include "deck/linear_twins.h"

namespace pks2inp {
namespace {

constexpr int kAxialComponent = 1;

constexpr std::string_view kAlreadyWritten = "** ** ** ALREADY WRITTEN AS WITH CURVE ** ** **";

bool ExertsForce(const MBS_SpringDamper& linear) {
  return linear.stiffness > 0.0 || linear.damping > 0.0;
}

// --- The comments that open each record ---

struct BodyTitles {
  std::string_view i;
  std::string_view j;
};

BodyTitles TitlesOf(const MBS_Model& model, const MBS_Connector& c) {
  const auto title = [&model](int index, bool flexible) -> std::string_view {
    if (flexible) return model.flexBodyTable[index].title;
    if (model.rigidBodyTable.empty()) return {};  // not even a ground
    return model.rigidBodyTable[index].title;
  };
  return {title(c.bodyI, c.bodyIFlexible), title(c.bodyJ, c.bodyJFlexible)};
}

void DescribeCurveCoil(DeckFile& deck, const MBS_Model& model, const MBS_Connector& c) {
  const BodyTitles bodies = TitlesOf(model, c);
  const MBS_Marker& i = model.markerTable[c.markerI];
  const MBS_Marker& j = model.markerTable[c.markerJ];
  deck.Line("**ENTITY INFO");
  deck.Line("**SPRING DAMPER TRANSLATIONAL (COIL) WITH CURVE");
  deck.Line("**   Label / VarName / ID: ", c.label, " / ", c.name, " / ", c.id);
  deck.Line("**  CONNECTION");
  deck.Line("**   Body1 ID / Label: ", c.bodyI, " / ", bodies.i);
  deck.Line("**   Body2 ID / Label: ", c.bodyJ, " / ", bodies.j);
  deck.Line("**   Point1 ID / Label: ", i.id, " / ", i.label);
  deck.Line("**   Point2 ID / Label: ", j.id, " / ", j.label);
  deck.Line("**END OF ENTITY INFO");
}

void DescribeLinearCoil(DeckFile& deck, const MBS_Model& model, const MBS_Connector& c) {
  const BodyTitles bodies = TitlesOf(model, c);
  deck.Line("**ENTITY INFO");
  deck.Line("**SPRING DAMPER TRANSLATIONAL (COIL)");
  deck.Line("**                 Label : ", c.label);
  deck.Line("**               VarName : ", c.name);
  deck.Line("**                    ID : ", c.id);
  deck.Line("**               Body1LB : ", c.bodyI, ':', bodies.i);
  deck.Line("**               Body2LB : ", c.bodyJ, ':', bodies.j);
  deck.Line("**END OF ENTITY INFO");
}

void DescribeTorsion(DeckFile& deck, const MBS_Model& model, const MBS_Connector& c,
                     std::string_view kind, std::string_view shownName) {
  const BodyTitles bodies = TitlesOf(model, c);
  deck.Line("**ENTITY INFO");
  deck.Line("**SPRING DAMPER ", kind);
  deck.Line("**                 Label : ", c.label);
  deck.Line("**           VarName (ID): ", shownName, '(', c.id, ')');
  deck.Line("**           Body1LB (ID): \"", bodies.i, "\"(", c.bodyI, ')');
  deck.Line("**           Body2LB (ID): \"", bodies.j, "\"(", c.bodyJ, ')');
  deck.Line("**END OF ENTITY INFO");
}

// --- Both kinds ---

// The deflection, a length or an angle, at which a linear spring exerts no force. The host's force
// -K*(d - free) + preload is the deck's K*(d - reference), negated, when the reference is free +
// preload/K.
double PreloadedReference(const MBS_SpringDamper& spring, double stiffness) {
  return spring.freeLength + spring.preload / stiffness;
}

// A table, a curve's points or a sampled expression, is the force against the deflection itself,
// as the host's curve is; so the deck measures the deflection from 0, not from the start.
bool IsTable(const CurveData& curve) { return !IsConstant(curve); }

// --- Coil springs ---

void WriteReferenceLength(DeckFile& deck, double length) {
  deck.Line(kReference);
  deck.Line(length, ',');
}

void WriteReferenceLength(DeckFile& deck, const MBS_SpringDamper& spring, double stiffness) {
  WriteReferenceLength(deck,
                       stiffness > 0.0 ? PreloadedReference(spring, stiffness) : spring.freeLength);
}

void WriteLinearCoil(DeckFile& deck, const MBS_SpringDamper& spring) {
  WriteUnlessZero(deck, kElasticity, kAxialComponent, spring.stiffness);
  WriteUnlessZero(deck, kDamping, kAxialComponent, spring.damping);
  WriteReferenceLength(deck, spring, spring.stiffness);
}

void WriteCurveCoil(DeckFile& deck, const MBS_SpringDamper& spring, const MBS_SpringDamper* twin) {
  const MBS_SpringDamper none;
  const MBS_SpringDamper& linear = twin ? *twin : none;
  const CurveData& stiffness = spring.stiffnessCurve;
  WriteElasticity(deck, kAxialComponent, stiffness, linear.stiffness);
  if (IsTable(stiffness)) {
    WriteReferenceLength(deck, 0.0);
  } else if (IsEffective(stiffness)) {
    WriteReferenceLength(deck, spring, stiffness.constant);
  } else {
    WriteReferenceLength(deck, linear, linear.stiffness);
  }
  WriteDamping(deck, kAxialComponent, spring.dampingCurve, linear.damping);
}

// --- Torsion springs ---

// The twist about the z axis of marker J, the third of the rotation vector from the axes of marker
// J to those of marker I. The rotation vector follows a twist of up to half a turn either way.
constexpr int kTwistComponent = 6;

void WriteReferenceAngle(DeckFile& deck, double radians, std::string_view gap = "") {
  deck.Line(kReference);
  deck.Line(" , , , , ,", gap, radians * DegreesPerRadian, ',');
}

void WriteLinearTorsion(DeckFile& deck, const MBS_SpringDamper& spring) {
  if (spring.stiffness > 0.0) {
    WriteLinearBlock(deck, kElasticity, kTwistComponent, spring.stiffness);
  }
  if (spring.damping > 0.0) WriteLinearBlock(deck, kDamping, kTwistComponent, spring.damping);
  // A stiffness needs its reference even when it is 0: the solver would measure from the start,
  // where the markers may stand twisted.
  if (spring.stiffness <= 0.0 && spring.preload == 0.0 && spring.freeLength == 0.0) return;
  WriteReferenceAngle(
      deck,
      spring.stiffness != 0.0 ? PreloadedReference(spring, spring.stiffness) : spring.freeLength,
      " ");
}

// The stiffness of a linear record, as a curve record that takes it over writes it.
void WriteTwinsTorsionStiffness(DeckFile& deck, const MBS_SpringDamper& linear) {
  if (linear.stiffness > 0.0) {
    WriteLinearBlock(deck, kElasticity, kTwistComponent, linear.stiffness);
    WriteReferenceAngle(deck, PreloadedReference(linear, linear.stiffness));
  } else {
    WriteReferenceAngle(deck, linear.freeLength);
  }
}

// A positive constant, such as an expression of numbers, has no linear twin to stand for it: the
// curve record is its own. Any other constant leaves its property to the twin.
void WriteCurveTorsion(DeckFile& deck, const MBS_SpringDamper& spring,
                       const MBS_SpringDamper* twin) {
  const CurveData& stiffness = spring.stiffnessCurve;
  const CurveData& damping = spring.dampingCurve;
  if (IsTable(stiffness)) {
    WriteElasticity(deck, kTwistComponent, stiffness);
    WriteReferenceAngle(deck, 0.0);
  } else if (IsEffective(stiffness)) {
    MBS_SpringDamper own;
    own.freeLength = spring.freeLength;
    own.stiffness = stiffness.constant;
    WriteTwinsTorsionStiffness(deck, own);
  } else {
    WriteTwinsTorsionStiffness(deck, twin ? *twin : MBS_SpringDamper());
  }
  if (IsTable(damping)) {
    WriteDamping(deck, kTwistComponent, damping);
  } else if (IsEffective(damping)) {
    WriteLinearBlock(deck, kDamping, kTwistComponent, damping.constant);
  } else if (twin) {
    WriteLinearBlock(deck, kDamping, kTwistComponent, twin->damping);  // a zero too
  }
}

}  // namespace

void DeckSmith::WriteTranslationalSpringDampers() {
  const std::vector<MBS_SpringDamper>& curves = model->curveTranslationalSpringDamperTable;
  const std::vector<MBS_SpringDamper>& linears = model->linearTranslationalSpringDamperTable;
  if (curves.empty() && linears.empty()) return;
  deckFile.Banner("**  TRANSLATIONAL SPRING-DAMPER  *");

  LinearTwins twins(linears);
  for (int k = 0; k < Count(curves); ++k) {
    const MBS_SpringDamper& spring = curves[k];
    DescribeCurveCoil(deckFile, *model, spring);
    if (!IsEffective(spring.stiffnessCurve) && !IsEffective(spring.dampingCurve)) continue;
    BeginCoilSpring(Concat("CURVE_TSPDP/", k + 1), spring);
    WriteCurveCoil(deckFile, spring, twins.TakeOver(spring.name));
    if (k + 1 < Count(curves)) deckFile.Separator();
  }
  for (int k = 0; k < Count(linears); ++k) {
    const MBS_SpringDamper& spring = linears[k];
    DescribeLinearCoil(deckFile, *model, spring);
    if (!ExertsForce(spring)) {
      if (!twins.IsTakenOver(k)) {
        WarnOfConnector(spring, LostStiffness(spring.stiffness));
        WarnOfConnector(spring, LostDamping(spring.damping));
      }
      continue;
    }
    if (twins.IsTakenOver(k)) {
      deckFile.Line(kAlreadyWritten);
      continue;
    }
    BeginCoilSpring(Concat("LINEAR_TSPDP/", k + 1), spring);
    WriteLinearCoil(deckFile, spring);
    if (k + 1 < Count(linears) || !curves.empty()) deckFile.Separator();
  }
}

void DeckSmith::BeginCoilSpring(std::string_view set, const MBS_Connector& spring) {
  RegisterConnector(spring, WriteConnectorElement(set, spring), std::nullopt);
  WriteConnectorSection(set, true);
  deckFile.Line(" AXIAL,");
  BeginBehaviour(set);
}

void DeckSmith::WriteTorsionalSprings() {
  const std::vector<MBS_SpringDamper>& curves = model->curveRotationalSpringDamperTable;
  const std::vector<MBS_SpringDamper>& linears = model->linearRotationalSpringDamperTable;
  if (curves.empty() && linears.empty()) return;
  deckFile.Banner("**  TORSIONAL SPRING CONNECTORS                 *");

  LinearTwins twins(linears);
  for (int k = 0; k < Count(curves); ++k) {
    const MBS_SpringDamper& spring = curves[k];
    DescribeTorsion(deckFile, *model, spring, "TORSIONAL (WITH CURVE)", '"' + spring.name + '"');
    if (!IsEffective(spring.stiffnessCurve) && !IsEffective(spring.dampingCurve)) continue;
    // Not registered, on purpose: a force request finds no torsion spring.
    BeginRotationConnector(Concat("CURVE_RSPDP/", k + 1), Concat("TORS_SPR_CRV/", k + 1),
                           " ROTATION,", spring);
    WriteCurveTorsion(deckFile, spring, twins.TakeOver(spring.name));
    if (k + 1 < Count(curves)) deckFile.Separator();
  }
  for (int k = 0; k < Count(linears); ++k) {
    const MBS_SpringDamper& spring = linears[k];
    DescribeTorsion(deckFile, *model, spring, "TORSION", spring.name + ' ');
    // Its stiffness is named as it arrives; a curve record that takes it over writes its damping.
    if (!twins.IsTakenOver(k)) WarnOfConnector(spring, LostDamping(spring.damping));
    if (!ExertsForce(spring)) continue;
    if (twins.IsTakenOver(k)) {
      deckFile.Line(kAlreadyWritten);
      continue;
    }
    const std::string set = Concat("TORS_SPR/", k + 1);
    BeginRotationConnector(set, set, " ROTATION", spring);
    WriteLinearTorsion(deckFile, spring);
    if (k + 1 < Count(linears)) deckFile.Separator();
  }
}

}  // namespace pks2inp

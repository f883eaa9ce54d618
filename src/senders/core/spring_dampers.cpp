#include "senders/core/spring_dampers.h"

#include "base/tables.h"
#include "senders/core/conventions.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

using T = ModelTraversal;
using Api = Model_API;

constexpr ForceLaw kCoilLaw = {"k", "c", "f", false, 'R', 1, "len"};
constexpr ForceLaw kTorsionLaw = {"kt", "ct", "t", true, 'Z', 2, "ang"};

constexpr SpringFamily kSpringFamilies[] = {
    {"CoilSpring", kCoilLaw, &T::linearCoilSprings, &T::generalCoilSprings, &T::userCoilSprings},
    {"TorsionSpring", kTorsionLaw, &T::linearTorsionSprings, &T::generalTorsionSprings,
     &T::userTorsionSprings},
};

void EmitUser(Api& writer, ListPrefix list, const Members& m, const ForceLaw& law) {
  const auto operation = law.rotational ? &Api::SendOffUserSubRotationalSpringDamper
                                        : &Api::SendOffUserSubTranslationalSpringDamper;
  const EntityTriple entity = ReadEntity(m);
  const ConnectorQuadruple connector = ReadConnector(m);
  const UserSubroutineTriple subroutine = ReadUserSubroutine(m, "");
  (writer.*operation)(list, entity, connector, subroutine);
}

// The damping is read before the stiffness, and the preload before the free length.
void EmitLinear(Api& writer, ListPrefix list, const Members& m, const ForceLaw& law) {
  const EntityTriple entity = ReadEntity(m);
  const ConnectorQuadruple connector = ReadConnector(m);
  LinearSpringDamper spring;
  spring.damping = ReadLinearShare(m, law.damping);
  spring.stiffness = ReadLinearShare(m, law.stiffness);
  if (IsLinearProperty(m, law.stiffness)) {
    spring.preload = m.Real(law.preload);
    spring.freeLength = m.Real(law.freeLength);
  }
  const auto operation = law.rotational ? &Api::SendOffLinearRotationalSpringDamper
                                        : &Api::SendOffLinearTranslationalSpringDamper;
  (writer.*operation)(list, entity, connector, spring);
}

void EmitGeneral(Api& writer, ListPrefix list, const Members& m, const ForceLaw& law) {
  const EntityTriple entity = ReadEntity(m);
  const ConnectorQuadruple connector = ReadConnector(m);
  if (law.rotational) {  // this form has no place for a preload
    const double freeAngle = m.Real(law.freeLength);
    const PropertyValueGroup stiffness = ReadGeneralShare(m, law.stiffness);
    const PropertyValueGroup damping = ReadGeneralShare(m, law.damping);
    writer.SendOffGeneralRotationalSpringDamper(list, entity, connector, freeAngle, stiffness,
                                                damping);
    // A linear stiffness has taken the preload along in the linear form.
    const double preload = m.Real(law.preload);
    if (preload != 0.0 && !IsLinearProperty(m, law.stiffness)) {
      writer.WriteLogMessage(Concat("WARNING: ", WarningName(entity),
                                    " has a preload that the translation does not carry with a "
                                    "stiffness that is not linear: ",
                                    FormatGeneral(preload, 6), '!'));
    }
    return;
  }
  const double preload = m.Real(law.preload);
  const double freeLength = m.Real(law.freeLength);
  const PropertyValueGroup stiffness = ReadGeneralShare(m, law.stiffness);
  const PropertyValueGroup damping = ReadGeneralShare(m, law.damping);
  // A linear stiffness takes the preload along in the linear form, as above.
  writer.SendOffGeneralTranslationalSpringDamper(list, entity, connector, freeLength,
                                                 IsLinearProperty(m, law.stiffness) ? 0.0 : preload,
                                                 stiffness, damping);
}

void EmitNative(Api& writer, const Members& m, const ForceLaw& law) {
  const auto operation = law.rotational ? &Api::SendOffGeneralScalarTorqueNative
                                        : &Api::SendOffGeneralScalarForceNative;
  const EntityTriple entity = ReadEntity(m);
  const int iMarkerId = m.Int("i.id");
  const int jMarkerId = m.Int("j.id");
  const PropertyValueGroup expression = BuildForceExpression(m, law);
  (writer.*operation)(entity, iMarkerId, jMarkerId, expression, false);
}

}  // namespace

const SpringFamily* FindSpringFamily(std::string_view hostType) {
  return FindRow(kSpringFamilies, &SpringFamily::hostType, hostType);
}

void EmitSpringDamper(ModelTraversal& traversal, int index, int count, pksIObject& springDamper,
                      SpringForm form) {
  Api& writer = traversal.modelWriter;
  const Members m(springDamper);
  const SpringFamily* family = FindSpringFamily(m.Text("type"));
  if (!family) return;
  if (form == SpringForm::User) {
    EmitUser(writer, {count, index}, m, family->law);
  } else if (form == SpringForm::Linear) {
    EmitLinear(writer, {count, index}, m, family->law);
  } else if (traversal.isNonNativeSolverMode) {
    EmitGeneral(writer, {count, index}, m, family->law);
  } else {
    EmitNative(writer, m, family->law);
  }
}

}  // namespace pks2inp

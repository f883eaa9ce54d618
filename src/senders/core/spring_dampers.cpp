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

// What every form sends first; the names and ids are read before the form is chosen.
struct Spring {
  const Members& m;
  ListPrefix list;
  EntityTriple entity;
  MarkerTexts markers;
  ConnectorQuadruple connector;
};

void EmitUser(Api& writer, const Spring& s, const ForceLaw& law) {
  const auto operation = law.rotational ? &Api::SendOffUserSubRotationalSpringDamper
                                        : &Api::SendOffUserSubTranslationalSpringDamper;
  UserSubroutineTriple subroutine = ReadLibraryThenUserSubroutine(s.m, "");
  if (!subroutine.dllName) subroutine.dllName = "";
  (writer.*operation)(s.list, s.entity, s.connector, subroutine);
}

// The damping is read before the stiffness, and the preload before the free length.
void EmitLinear(Api& writer, const Spring& s, const ForceLaw& law, LawLinearity linear) {
  const Members& m = s.m;
  LinearSpringDamper spring;
  spring.damping = ReadLinearShare(m, law.damping, linear.damping);
  spring.stiffness = ReadLinearShare(m, law.stiffness, linear.stiffness);
  if (linear.stiffness) {
    spring.preload = m.Real(law.preload);
    spring.freeLength = m.Real(law.freeLength);
  }
  const auto operation = law.rotational ? &Api::SendOffLinearRotationalSpringDamper
                                        : &Api::SendOffLinearTranslationalSpringDamper;
  (writer.*operation)(s.list, s.entity, s.connector, spring);
}

void EmitGeneral(Api& writer, const Spring& s, const ForceLaw& law, LawLinearity linear) {
  const Members& m = s.m;
  if (law.rotational) {  // this form has no place for a preload
    const double freeAngle = m.Real(law.freeLength);
    const PropertyValueGroup stiffness = ReadGeneralShare(m, law.stiffness, linear.stiffness);
    const PropertyValueGroup damping = ReadGeneralShare(m, law.damping, linear.damping);
    writer.SendOffGeneralRotationalSpringDamper(s.list, s.entity, s.connector, freeAngle, stiffness,
                                                damping);
    // A linear stiffness has taken the preload along in the linear form.
    if (linear.stiffness) return;
    const double preload = m.Real(law.preload);
    if (preload != 0.0) {
      writer.WriteLogMessage(Concat("WARNING: ", WarningName(s.entity),
                                    " has a preload that the translation does not carry with a "
                                    "stiffness that is not linear: ",
                                    FormatGeneral(preload, 6), '!'));
    }
    return;
  }
  const double given = m.Real(law.preload);
  const double freeLength = m.Real(law.freeLength);
  // A linear stiffness takes the preload along in the linear form, as above.
  const double preload = linear.stiffness ? 0.0 : given;
  const PropertyValueGroup stiffness = ReadGeneralShare(m, law.stiffness, linear.stiffness);
  const PropertyValueGroup damping = ReadGeneralShare(m, law.damping, linear.damping);
  writer.SendOffGeneralTranslationalSpringDamper(s.list, s.entity, s.connector, freeLength, preload,
                                                 stiffness, damping);
}

void EmitNative(Api& writer, const Spring& s, const ForceLaw& law) {
  const auto operation = law.rotational ? &Api::SendOffGeneralScalarTorqueNative
                                        : &Api::SendOffGeneralScalarForceNative;
  const PropertyValueGroup expression = BuildForceExpression(s.m, s.markers, law);
  (writer.*operation)(s.entity, s.connector.iMarkerId, s.connector.jMarkerId, expression, false);
}

}  // namespace

const SpringFamily* FindSpringFamily(std::string_view hostType) {
  return FindRow(kSpringFamilies, &SpringFamily::hostType, hostType);
}

void EmitSpringDamper(ModelTraversal& traversal, int index, int count, pksIObject& springDamper,
                      SpringForm form) {
  Api& writer = traversal.modelWriter;
  const Members m(springDamper);
  const EntityTriple entity = ReadEntity(m);
  // Asked for in its place, but the list that the spring comes from decides: the classifier filed
  // it by this flag, and a second answer that differs must neither drop it nor send it twice.
  static_cast<void>(m.Flag("user"));
  const SpringFamily* family = FindSpringFamily(m.Text("type"));
  MarkerTexts markers = ReadMarkerTexts(m);
  const ConnectorQuadruple connector = ReadConnector(m, markers);
  if (!family) return;
  const Spring spring{m, {count, index}, entity, std::move(markers), connector};
  if (form == SpringForm::User) return EmitUser(writer, spring, family->law);
  // Every other form knows the types before it reads a value, the native one too.
  const LawLinearity linear = ReadLawLinearity(m, family->law);
  if (form == SpringForm::Linear) {
    EmitLinear(writer, spring, family->law, linear);
  } else if (traversal.isNonNativeSolverMode) {
    EmitGeneral(writer, spring, family->law, linear);
  } else {
    EmitNative(writer, spring, family->law);
  }
}

}  // namespace pks2inp

// Spring-dampers and bushings. One with linear and other properties arrives in both forms, and the
// deck joins its two records again.

#include "base/tables.h"
#include "deck/behaviour.h"
#include "text/numbers.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// A property of a spring or a damper has no natural range over which to sample it.
CurveUse FunctionOf(std::string_view variable, std::string_view propertyName,
                    const EntityTriple& entity) {
  return {variable, propertyName, entity.label, /*requireRange=*/true};
}

void Store(MBS_SpringDamper& record, const LinearSpringDamper& spring) {
  record.freeLength = spring.freeLength;
  record.stiffness = spring.stiffness;
  record.damping = spring.damping;
  record.preload = spring.preload;
}

struct DirectionNames {
  std::string_view deflection;
  std::string_view spring;
  std::string_view velocity;
  std::string_view damping;
};

constexpr DirectionNames kBushingDirections[] = {
    {"DX", "fx_spring", "VX", "fx_damping"},     {"DY", "fy_spring", "VY", "fy_damping"},
    {"DZ", "fz_spring", "VZ", "fz_damping"},     {"DTX", "ftx_spring", "VTX", "ftx_damping"},
    {"DTY", "fty_spring", "VTY", "fty_damping"}, {"DTZ", "ftz_spring", "VTZ", "ftz_damping"},
};

// As the model names them.
constexpr std::string_view kBushingPreloads[] = {"fx", "fy", "fz", "tx", "ty", "tz"};

// The preloads of the directions that lose them, named; empty when none does.
template <class Direction, class Loses>
std::string LostPreloads(const std::array<Direction, 6>& directions, Loses loses) {
  std::string lost;
  for (int k = 0; k < Count(directions); ++k) {
    if (directions[k].preload == 0.0 || !loses(k)) continue;
    lost += Concat(lost.empty() ? "has preloads that the deck does not carry: " : ", ",
                   kBushingPreloads[k], ' ', FormatGeneral(directions[k].preload, 6));
  }
  return lost;
}

// A table is not lost; only a constant below 0 is.
double ConstantOf(const CurveData& curve) { return IsConstant(curve) ? curve.constant : 0.0; }

// The constants of one property of a bushing's directions, where the deck's curve records take only
// a positive one; a table counts as 0.
std::array<double, 6> Constants(const std::array<MBS_CurveBushing::Direction, 6>& directions,
                                CurveData MBS_CurveBushing::Direction::*property) {
  std::array<double, 6> constants{};
  for (int k = 0; k < Count(directions); ++k) constants[k] = ConstantOf(directions[k].*property);
  return constants;
}

// A spring's preload acts without a stiffness too, but the deck carries it only as the reference
// of a positive one.
std::string LostPreload(double preload, double stiffness) {
  if (preload == 0.0 || stiffness > 0.0) return "";
  return Concat("has a preload that the deck does not carry without a positive stiffness: ",
                FormatGeneral(preload, 6));
}

}  // namespace

void MBS_Writer::SendOffLinearTranslationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                        const ConnectorQuadruple& connector,
                                                        const LinearSpringDamper& spring) {
  LogCount(list, "linear translational spring-dampers");
  Store(AddConnector(dataModel.linearTranslationalSpringDamperTable, list, entity, connector),
        spring);
  WarnIfAny(entity, LostPreload(spring.preload, spring.stiffness));
}

void MBS_Writer::SendOffLinearRotationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                     const ConnectorQuadruple& connector,
                                                     const LinearSpringDamper& spring) {
  LogCount(list, "linear rotational spring-dampers");
  Store(AddConnector(dataModel.linearRotationalSpringDamperTable, list, entity, connector), spring);
  WarnIfAny(entity, LostStiffness(spring.stiffness));  // the deck takes only a positive one
  WarnIfAny(entity, LostPreload(spring.preload, spring.stiffness));
}

void MBS_Writer::SendOffGeneralTranslationalSpringDamper(ListPrefix list,
                                                         const EntityTriple& entity,
                                                         const ConnectorQuadruple& connector,
                                                         double freeLength, double preload,
                                                         const PropertyValueGroup& stiffness,
                                                         const PropertyValueGroup& damping) {
  LogCount(list, "general translational spring-dampers");
  MBS_SpringDamper& record =
      AddConnector(dataModel.curveTranslationalSpringDamperTable, list, entity, connector);
  record.freeLength = freeLength;
  record.preload = preload;
  record.stiffnessCurve = FillCurveData(stiffness, FunctionOf("DIST", "f_spring", entity));
  record.dampingCurve = FillCurveData(damping, FunctionOf("VEL", "f_damping", entity));
  WarnIfAny(entity, LostStiffness(ConstantOf(record.stiffnessCurve)));
  WarnIfAny(entity, LostDamping(ConstantOf(record.dampingCurve)));
  // Only a positive constant stiffness turns the preload into a reference length.
  if (preload != 0.0 && !IsConstant(record.stiffnessCurve)) {
    WarnOfEntity(entity, "has a preload that the deck does not carry with a tabulated stiffness: " +
                             FormatGeneral(preload, 6));
  } else {
    WarnIfAny(entity, LostPreload(preload, record.stiffnessCurve.constant));
  }
}

void MBS_Writer::SendOffGeneralRotationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                      const ConnectorQuadruple& connector,
                                                      double freeAngle,
                                                      const PropertyValueGroup& stiffness,
                                                      const PropertyValueGroup& damping) {
  LogCount(list, "general rotational spring-dampers");
  MBS_SpringDamper& record =
      AddConnector(dataModel.curveRotationalSpringDamperTable, list, entity, connector);
  record.freeLength = freeAngle;
  record.stiffnessCurve = FillCurveData(stiffness, FunctionOf("DIST", "t_spring", entity));
  record.dampingCurve = FillCurveData(damping, FunctionOf("VEL", "t_damping", entity));
  WarnIfAny(entity, LostStiffness(ConstantOf(record.stiffnessCurve)));
  WarnIfAny(entity, LostDamping(ConstantOf(record.dampingCurve)));
}

void MBS_Writer::SendOffLinearBushing(ListPrefix list, const EntityTriple& entity,
                                      const ConnectorQuadruple& connector,
                                      const std::array<LinearBushingDirection, 6>& directions) {
  LogCount(list, "linear bushings");
  AddConnector(dataModel.linearBushingTable, list, entity, connector).directions = directions;
  // The deck turns a preload into a reference deflection, which needs a stiffness.
  WarnIfAny(entity,
            LostPreloads(directions, [&](int k) { return directions[k].stiffness == 0.0; }));
}

void MBS_Writer::SendOffGeneralBushing(ListPrefix list, const EntityTriple& entity,
                                       const ConnectorQuadruple& connector,
                                       const std::array<GeneralBushingDirection, 6>& directions) {
  LogCount(list, "general bushings");
  MBS_CurveBushing& record = AddConnector(dataModel.curveBushingTable, list, entity, connector);
  for (int k = 0; k < Count(directions); ++k) {
    const GeneralBushingDirection& given = directions[k];
    const DirectionNames& names = kBushingDirections[k];
    record.directions[k] = {
        FillCurveData(given.stiffness, FunctionOf(names.deflection, names.spring, entity)),
        FillCurveData(given.damping, FunctionOf(names.velocity, names.damping, entity))};
  }
  using Direction = MBS_CurveBushing::Direction;
  WarnIfAny(entity, LostStiffnesses(Constants(record.directions, &Direction::springCurve)));
  WarnIfAny(entity, LostDampings(Constants(record.directions, &Direction::dampingCurve)));
  // A preload comes with a stiffness that this form gives, and the record keeps none: the deck
  // takes a preload from the linear form alone.
  WarnIfAny(entity, LostPreloads(directions, [](int /*direction*/) { return true; }));
}

}  // namespace pks2inp

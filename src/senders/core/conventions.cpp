#include "senders/core/conventions.h"

#include <string>
#include <utility>

#include "api/log_stream.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

std::string InterpolationCode(std::string_view name) {
  const bool known = name == "AKIMA" || name == "CUBIC" || name == "LINEAR" || name == "QUINTIC";
  return std::string(known ? name.substr(0, 3) : "");
}

}  // namespace

// The names before the id.
EntityTriple ReadEntity(const Members& m) {
  EntityTriple entity{.varname = m.Object().GetFullLocalVarname(),
                      .label = m.Object().GetFullLocalLabel()};
  entity.id = m.Int("id");
  return entity;
}

EntityTriple ReadShortEntity(const Members& m) {
  return {m.Int("id"), m.Object().GetVarname(), m.Object().GetLabel()};
}

MarkerTexts ReadMarkerTexts(const Members& m) {
  std::string i = m.Text("i.id");
  return {std::move(i), m.Text("j.id")};
}

ConnectorQuadruple ReadConnector(const Members& m) { return ReadConnector(m, ReadMarkerTexts(m)); }

ConnectorQuadruple ReadConnector(const Members& m, const MarkerTexts& markers) {
  const int body1Id = m.Int("b1.id");
  return {ParseInt(markers.i), ParseInt(markers.j), body1Id, m.Int("b2.id")};
}

bool IsLinearProperty(const Members& m, std::string_view property) {
  return m.Text(Concat(property, ".type")) == "LIN";
}

PropertyValueGroup ReadPropertyValue(const Members& m, std::string_view property) {
  return ReadProperty(m, property).value;
}

PropertyReading ReadProperty(const Members& m, std::string_view property) {
  const Members value = m.Child(property);
  const std::string type = value.Text("type");
  if (type == "CRV") {
    PropertyValueGroup group{.isCurve = true,
                             .interpolation = InterpolationCode(value.Text("int_type"))};
    group.curveId = value.Int("crv.id");
    group.independentVariable = value.Text("indep_var");
    return {std::move(group)};
  }
  PropertyValueGroup group{.isExpression = true};
  if (type == "LIN") group.expression = value.Text("lin");
  if (type == "EXPR") group.expression = value.Text("expr");
  return {std::move(group), type == "LIN"};
}

UserSubroutineTriple ReadUserSubroutine(const Members& m, std::string_view defaultRoutine) {
  std::string usrSub = m.Text("usr_sub");
  if (m.Flag("use_local_dll")) {
    return {std::move(usrSub), m.Text("local_dll"), m.Text("local_funcname")};
  }
  return {std::move(usrSub), "", std::string(defaultRoutine)};
}

UserSubroutineTriple ReadLibrary(const Members& m, std::string_view defaultRoutine) {
  UserSubroutineTriple subroutine{.routineName = std::string(defaultRoutine)};
  if (m.Flag("use_local_dll")) {
    subroutine.dllName = m.Text("local_dll");
    subroutine.routineName = m.Text("local_funcname");
  }
  return subroutine;
}

UserSubroutineTriple ReadLibraryThenUserSubroutine(const Members& m,
                                                   std::string_view defaultRoutine) {
  UserSubroutineTriple subroutine = ReadLibrary(m, defaultRoutine);
  subroutine.usrSub = m.Text("usr_sub");
  return subroutine;
}

bool DeclinesUserSubroutine(const Members& m) { return m.Text("user") == "false"; }

void WarnOfLeftOut(const Members& m, std::string_view reason) {
  Log(GetLogStream).Line("WARNING: ", WarningName(ReadEntity(m)), " is left out: ", reason, '!');
}

void WarnOfUnknownType(const Members& m, std::string_view member) {
  WarnOfLeftOut(m, Concat("its ", member, " [", m.Text(member), "] is not known"));
}

}  // namespace pks2inp

// The numbering exports. Numbers and IDs cross to and from the host as reals.

#include "exports/exports.h"
#include "exports/guarded.h"
#include "numbering/callbacks.h"
#include "numbering/run.h"
#include "text/numbers.h"

using namespace pks2inp;

namespace {

// A null member gives 0, and so does a computation that throws, because Guarded then returns a
// value-initialised number.
double Evaluated(std::uint32_t (&compute)(pksIDataMember&), pksIDataMember* member) {
  return member ? Guarded([&] { return compute(*member); }) : 0;
}

// A validation that gives no result leaves the value as it is.
template <class Result>
double Validated(Result (&validate)(pksIDataMember&, std::uint32_t), pksIDataMember* member,
                 double* value) {
  if (!member || !value) return 0;
  // The spelled-out return type lets validators return a number or an optional. It also makes a
  // throw yield an empty optional; a plain number would yield 0 and overwrite the host's value.
  const auto valid = Guarded([&]() -> std::optional<std::uint32_t> {
    return validate(*member, TruncateToUnsigned(*value));
  });
  if (valid) *value = *valid;
  return *value;
}

// When the computation throws, the text becomes empty and does not keep its old content. With a
// null member it stays untouched.
void AssignText(std::string (&compute)(pksIDataMember&), pksIDataMember* member, std::string* out) {
  if (member && out) *out = Guarded([&] { return compute(*member); });
}

}  // namespace

void RunIdNumUserEvaluationOrder(pksIObject* model, const char* writerPath) {
  // A null path is passed on as an empty text. An exception ends the run without a sign to the
  // host.
  if (model) Guarded([&] { NumberModel(*model, writerPath ? writerPath : ""); });
}

double EvaluateNumberDataMember(pksIDataMember* member) {
  return Evaluated(ComputedNumber, member);
}

double EvaluateIdDataMember(pksIDataMember* member) { return Evaluated(ComputedId, member); }

double ValidateNumberDataMember(pksIDataMember* member, double* value) {
  return Validated(ValidNumber, member, value);
}

double ValidateIdDataMember(pksIDataMember* member, double* value) {
  return Validated(ValidId, member, value);
}

void EvaluateIdString(pksIDataMember* member, std::string* out) {
  AssignText(IdString, member, out);
}

double EvaluateOutputId2DataMember(pksIDataMember* member) {
  return Evaluated(ComputedOutputId2, member);
}

void ValidateOutputId2DataMember(pksIDataMember* member, double* value) {
  // The returned real is dropped, so the host sees the outcome only through the value it lent.
  Validated(ValidOutputId2, member, value);
}

void EvaluateGraphicIdString(pksIDataMember* member, std::string* out) {
  AssignText(GraphicIdString, member, out);
}

void EvaluateOutputIdString(pksIDataMember* member, std::string* out) {
  AssignText(OutputIdString, member, out);
}

void ValidateOutputIdDataMember(pksIDataMember* member, double* value) {
  Validated(ValidOutputId, member, value);
}

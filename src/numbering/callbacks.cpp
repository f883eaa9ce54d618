/*
 * Answers requests for numbers and IDs through the active generator, and with fixed fallbacks
 * while there is none. The string functions work from the "id" already stored on the entity and
 * count on from it where the entity stands for several IDs.
 */
#include "numbering/callbacks.h"

#include "access/connector_index.h"
#include "access/members.h"
#include "access/objects.h"
#include "numbering/entity_values.h"
#include "numbering/id_counts.h"
#include "numbering/id_num_generator.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// Empty unless the member's entity has an "id".
ObjectHandle EntityWithId(pksIDataMember& member) {
  ObjectHandle entity = ParentOf(member);
  if (!entity || !HasChild(*entity, "id")) return {};
  return entity;
}

// Empty unless the member's entity is a force output on a body.
ObjectHandle BodyForceOutputOf(pksIDataMember& member) {
  ObjectHandle entity = ParentOf(member);
  if (!entity || !IsBodyForceOutput(*entity)) return {};
  return entity;
}

// None when the output names no body.
std::optional<std::uint32_t> BodyForceIdCount(pksIObject& output) {
  const ObjectHandle body = ChildOf(output, "body_ref");
  if (!body) return std::nullopt;
  // During a run the generator supplies the count; otherwise it is taken from the output and its
  // body directly.
  return g_activeIdNumGenerator ? g_activeIdNumGenerator->BodyForceCount(output, *body)
                                : CountBodyForceEntities(output, *body);
}

// The first is there even when the count is 0.
std::string ConsecutiveIds(std::uint32_t first, std::uint32_t count) {
  // A first ID of 7 gives "7,8,9" for a count of 3, and "7" for a count of 0 or 1.
  std::string text = Concat(first);
  for (std::uint32_t i = 1; i < count; ++i) text += Concat(',', first + i);
  return text;
}

}  // namespace

std::uint32_t ComputedNumber(pksIDataMember& member) {
  return g_activeIdNumGenerator ? g_activeIdNumGenerator->EvaluateNumber(member) : 0;
}

std::uint32_t ComputedId(pksIDataMember& member) {
  return g_activeIdNumGenerator ? g_activeIdNumGenerator->EvaluateId(member) : 0;
}

std::uint32_t ValidNumber(pksIDataMember& member, std::uint32_t value) {
  return g_activeIdNumGenerator ? g_activeIdNumGenerator->ValidateNumber(member, value) : value;
}

std::uint32_t ValidId(pksIDataMember& member, std::uint32_t value) {
  return g_activeIdNumGenerator ? g_activeIdNumGenerator->ValidateId(member, value) : value;
}

// The 0 for a body force output is returned without asking the generator.
std::uint32_t ComputedOutputId2(pksIDataMember& member) {
  return BodyForceOutputOf(member) ? 0 : ComputedId(member);
}

std::uint32_t ValidOutputId(pksIDataMember& member, std::uint32_t value) {
  if (!g_activeIdNumGenerator) return value;
  const std::uint32_t first = ValidId(member, value);
  const ObjectHandle output = BodyForceOutputOf(member);
  // A count of 3 leads to three ValidId calls in all, the one above included, and only the first
  // result is returned. An output that is not on a body, or names none, gets 0 here and so makes
  // just that first call.
  const std::uint32_t count = output ? BodyForceIdCount(*output).value_or(0) : 0;
  // The further IDs come from the pool, although OutputIdString counts on from the first. Stored
  // models and results rely on both.
  for (std::uint32_t i = 1; i < count; ++i) ValidId(member, first);
  return first;
}

std::optional<std::uint32_t> ValidOutputId2(pksIDataMember& member, std::uint32_t value) {
  if (!g_activeIdNumGenerator) return std::nullopt;
  // During a run a body force output yields 0 rather than none, so a caller can tell it from the
  // case without a generator.
  return BodyForceOutputOf(member) ? 0 : ValidId(member, value);
}

std::string IdString(pksIDataMember& member) {
  const ObjectHandle entity = EntityWithId(member);
  return entity ? Members(*entity).Text("id") : "0";
}

std::string GraphicIdString(pksIDataMember& member) {
  const ObjectHandle graphic = EntityWithId(member);
  if (!graphic) return "";
  const std::uint32_t id = ReadUnsigned(*graphic, "id");
  // Without a generator the cylinder caps are counted.
  const bool countCaps = !g_activeIdNumGenerator || g_activeIdNumGenerator->countCylinderCaps;
  return ConsecutiveIds(id, GraphicIdCount(*graphic, countCaps));
}

std::string OutputIdString(pksIDataMember& member) {
  const ObjectHandle output = EntityWithId(member);
  if (!output) return "0";
  const std::uint32_t id = ReadUnsigned(*output, "id");
  if (!IsBodyForceOutput(*output)) return Concat(id);
  const std::optional<std::uint32_t> count = BodyForceIdCount(*output);
  // "0" stands for an output that names no body. A body with a count of 0 still yields the
  // output's own ID.
  return count ? ConsecutiveIds(id, *count) : "0";
}

}  // namespace pks2inp

/*
 * Hands out numbers and IDs for one entity type and remembers what is taken. Values are to be
 * given in the order of registration, but the host may ask for members in any order; so a computed
 * member first makes the host evaluate the one before it, and the first computed member waits for
 * the last overridden one. _EntityNum counts upwards within groups, while _EntityId tries the
 * candidates of its scheme and falls back on a pool.
 */
#include "numbering/records.h"

#include "access/connector_index.h"
#include "access/objects.h"

namespace pks2inp {
namespace {

// Asking for the value makes the host evaluate the member, if it has not yet.
void AskForValue(pksIDataMember& member) { member.GetEvaluatedValue("", false); }

bool EvaluatesWithoutError(pksIDataMember& member) {
  AskForValue(member);
  return member.GetErrorCode() == "No Error";
}

// It is always 0, whatever the members before it hold.
bool IsId2OfBodyForceOutput(pksIDataMember& member) {
  if (member.GetVarname() != "id2") return false;
  const ObjectHandle entity = ParentOf(member);
  return entity && IsBodyForceOutput(*entity);
}

}  // namespace

// --- Numbers ---

void _EntityNum::OpenGroupForSystem() {
  // A group without members is used again, so systems that hold none of this type leave no empty
  // groups behind. Types that are not grouped per system stay in the first group throughout.
  const NumberGroup& current = groups.back();
  const bool isUnused = current.overriddenMembers.empty() && current.computedMembers.empty();
  if (groupPerSystem && !isUnused) groups.emplace_back();
}

void _EntityNum::AddOverriddenMember(MemberHandle member) {
  // The index only borrows the pointer; the handle stored in the group below keeps the object
  // alive for it.
  places.Add(*member, {groups.size() - 1, true, nullptr});
  lastOverridden = member.Get();
  groups.back().overriddenMembers.push_back(std::move(member));
}

void _EntityNum::AddComputedMember(MemberHandle member) {
  places.Add(*member, {groups.size() - 1, false, lastComputed});
  lastComputed = member.Get();
  groups.back().computedMembers.push_back(std::move(member));
}

void _EntityNum::EvaluateMembers() const {
  for (const NumberGroup& group : groups) {
    // Overridden numbers go first because Validate notes them as taken, and the computed members
    // after them must step around those.
    for (const MemberHandle& member : group.overriddenMembers) member->Evaluate();
    for (const MemberHandle& member : group.computedMembers) member->Evaluate();
  }
}

std::uint32_t _EntityNum::DrawNumber(pksIDataMember& member) {
  const Place* place = places.Find(member);
  if (!place || place->isOverridden || !IsNumberPredecessorEvaluated(*place)) return 0;
  return NextGroupNumber(groups[place->group]);
}

std::uint32_t _EntityNum::Validate(pksIDataMember& member, std::uint32_t value) {
  const Place* place = places.Find(member);
  if (!place) return value;
  NumberGroup& group = groups[place->group];
  if (place->isOverridden) {
    group.takenNumbers.insert(value);
    return value;
  }
  // If the user has set 2, the computed members get 1, 3, 4: the drawn 2 is found taken and
  // replaced. Computed numbers are not noted as taken, because the right side of a pair arrives
  // with the number of its left side and has to keep it.
  if (value == 0) value = NextGroupNumber(group);
  while (value != 0 && group.takenNumbers.contains(value)) value = NextGroupNumber(group);
  return value;
}

bool _EntityNum::IsNumberPredecessorEvaluated(const Place& place) const {
  // Only the first computed member has none before it. It waits for the last overridden member of
  // the whole type, which may belong to a later group.
  pksIDataMember* predecessor = place.previousComputed ? place.previousComputed : lastOverridden;
  return !predecessor || EvaluatesWithoutError(*predecessor);
}

std::uint32_t _EntityNum::NextGroupNumber(NumberGroup& group) const {
  const std::uint64_t number = avoidRanges.FirstOutside(group.nextNumber);
  // The counter stays where it is, so later calls for this group return 0 as well.
  if (number > kLargestValue) return 0;
  group.nextNumber = number + 1;
  return static_cast<std::uint32_t>(number);
}

// --- IDs ---

void _EntityId::AddOverriddenMember(MemberHandle member) {
  positions.Add(*member, std::nullopt);
  overriddenMembers.push_back(std::move(member));
}

void _EntityId::AddComputedMember(MemberHandle member) {
  positions.Add(*member, computedMembers.size());
  const bool endsChain = IsId2OfBodyForceOutput(*member);
  computedMembers.push_back({std::move(member), endsChain});
}

std::uint32_t _EntityId::SchemeId(pksIDataMember& member, pksIObject& entity) {
  if (!IsIdPredecessorEvaluated(member)) return 0;
  return FirstFreeCandidate(SchemeCandidates(scheme, entity));
}

// The first member to bring a value keeps it; a duplicate, a 0 or a value in an avoid range is
// exchanged for a pool ID. The pool position is shared with other types, but usedIds belongs to
// this type alone.
std::uint32_t _EntityId::Accept(std::uint32_t value, std::uint64_t& nextPoolId) {
  const bool isAllowed = value != 0 && avoidRanges.FirstOutside(value) == value;
  if (isAllowed && usedIds.insert(value).second) return value;
  if (isExhausted) return 0;
  std::uint32_t id = FirstFreeId(nextPoolId);
  if (id == 0) id = FirstFreeId(1);  // past its largest ID the pool starts again from the bottom
  // Used IDs are never released, so a search that failed once need not be repeated.
  isExhausted = id == 0;
  if (isExhausted) return 0;
  nextPoolId = std::uint64_t{id} + 1;
  usedIds.insert(id);
  return id;
}

bool _EntityId::IsIdPredecessorEvaluated(pksIDataMember& member) {
  const std::optional<std::size_t>* found = positions.Find(member);
  if (!found || !*found) return false;
  const std::size_t position = **found;
  // Set before anything is asked for, so that a walk back from a later member stops here and does
  // not ask for this one again.
  computedMembers[position].endsChain = true;
  if (position == 0) {
    return overriddenMembers.empty() || EvaluatesWithoutError(*overriddenMembers.back());
  }
  EvaluateChainBefore(position);
  return EvaluatesWithoutError(*computedMembers[position - 1].handle);
}

// Every member asks for the one before it. When the host starts late in the list, that would nest a
// call for each member and could end the stack; so they are asked here, in the order in which those
// calls would finish.
void _EntityId::EvaluateChainBefore(std::size_t position) {
  std::size_t first = position;
  while (first > 0 && !computedMembers[first - 1].endsChain) --first;
  for (; first < position; ++first) {
    // Marked first, so that the nested call for this member finds nothing left to walk. If the
    // host starts at position 4, members 0, 1, 2 and 3 are asked in turn, and each finds its
    // predecessor done.
    computedMembers[first].endsChain = true;
    AskForValue(*computedMembers[first].handle);
  }
}

std::uint32_t _EntityId::FirstFreeCandidate(const IdCandidates& candidates) {
  const auto [first, step, count] = candidates;
  std::uint64_t notKept = 0;
  // The first candidate is enough as a key, because step and count depend only on the scheme,
  // which is fixed for the record. A single candidate is not worth an entry.
  std::uint64_t& refused = count > 1 ? refusedCandidates[first] : notKept;
  while (refused < count) {
    const std::uint64_t id = first + refused * step;
    if (id > kLargestValue) break;
    const std::uint64_t outside = avoidRanges.FirstOutside(id);
    if (outside != id) {
      // Rounds up to the first candidate at or beyond the end of the avoid range. With first 50,
      // step 101 and 200 as the next allowed value, this gives 2, and so the candidate 252.
      refused = (outside - first + step - 1) / step;
    } else if (usedIds.contains(static_cast<std::uint32_t>(id))) {
      ++refused;
    } else {
      // The candidate is not counted as refused, since Accept has yet to record it; once it is
      // used, the next search steps past it.
      return static_cast<std::uint32_t>(id);
    }
  }
  return 0;
}

std::uint32_t _EntityId::FirstFreeId(std::uint64_t from) const {
  for (std::uint64_t id = avoidRanges.FirstOutside(from); id <= kLargestValue;
       id = avoidRanges.FirstOutside(id + 1)) {
    if (!usedIds.contains(static_cast<std::uint32_t>(id))) return static_cast<std::uint32_t>(id);
  }
  return 0;
}

}  // namespace pks2inp

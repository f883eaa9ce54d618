// What a numbering run keeps for one entity type: its members, and the values given out so far.
// Members are added before the first evaluation; the callbacks then only change the values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/handle.h"
#include "numbering/avoid_ranges.h"
#include "numbering/id_scheme.h"
#include "numbering/object_index.h"

namespace pks2inp {

using MemberHandle = Handle<pksIDataMember>;

// NOLINTBEGIN(bugprone-reserved-identifier)

class _Entity {
 public:
  virtual ~_Entity() = default;

  virtual void AddOverriddenMember(MemberHandle member) = 0;
  virtual void AddComputedMember(MemberHandle member) = 0;

  AvoidRanges avoidRanges;
};

// Numbers count from 1 in each group.
class _EntityNum final : public _Entity {
 public:
  explicit _EntityNum(bool groupPerSystem) : groupPerSystem(groupPerSystem) {}

  void OpenGroupForSystem();
  void AddOverriddenMember(MemberHandle member) override;
  void AddComputedMember(MemberHandle member) override;

  // Has the host evaluate the members group by group, in each the overridden ones first.
  void EvaluateMembers() const;

  // 0 when the member is not a computed one, or when the one before it has no value.
  std::uint32_t DrawNumber(pksIDataMember& member);
  // Notes an overridden number as taken, and moves a computed one off those.
  std::uint32_t Validate(pksIDataMember& member, std::uint32_t value);

 private:
  struct NumberGroup {
    std::unordered_set<std::uint32_t> takenNumbers;
    std::vector<MemberHandle> overriddenMembers;
    std::vector<MemberHandle> computedMembers;
    std::uint64_t nextNumber = 1;
  };

  struct Place {
    std::size_t group;
    bool isOverridden;
    pksIDataMember* previousComputed;  // in this or an earlier group; null for the first
  };

  bool IsNumberPredecessorEvaluated(const Place& place) const;
  // 0 when none is left.
  std::uint32_t NextGroupNumber(NumberGroup& group) const;

  bool groupPerSystem;
  std::vector<NumberGroup> groups{1};
  ObjectIndex<Place> places;
  pksIDataMember* lastOverridden = nullptr;
  pksIDataMember* lastComputed = nullptr;
};

// IDs are unique within the type.
class _EntityId final : public _Entity {
 public:
  explicit _EntityId(std::string scheme) : scheme(std::move(scheme)) {}

  void AddOverriddenMember(MemberHandle member) override;
  void AddComputedMember(MemberHandle member) override;
  bool Holds(pksIDataMember& member) { return positions.Find(member) != nullptr; }

  // The first free ID that the scheme allows the member's entity, or 0. It is not yet used.
  std::uint32_t SchemeId(pksIDataMember& member, pksIObject& entity);
  // Records the value as used if it is free, and else the next free ID of the pool. 0 when the type
  // has no ID left.
  std::uint32_t Accept(std::uint32_t value, std::uint64_t& nextPoolId);

 private:
  struct ComputedMember {
    MemberHandle handle;
    // Asking for its value does not lead on to the member before it.
    bool endsChain;
  };

  bool IsIdPredecessorEvaluated(pksIDataMember& member);
  void EvaluateChainBefore(std::size_t position);
  std::uint32_t FirstFreeCandidate(const IdCandidates& candidates);
  // From this value up to kLargestValue; 0 when there is none.
  std::uint32_t FirstFreeId(std::uint64_t from) const;

  std::string scheme;
  std::vector<MemberHandle> overriddenMembers;
  std::vector<ComputedMember> computedMembers;
  ObjectIndex<std::optional<std::size_t>> positions;  // none for an overridden member
  std::unordered_set<std::uint32_t> usedIds;
  // How many candidates are known to be refused, by the first of them. They stay refused.
  std::unordered_map<std::uint64_t, std::uint64_t> refusedCandidates;
  bool isExhausted = false;
};

// NOLINTEND(bugprone-reserved-identifier)

}  // namespace pks2inp

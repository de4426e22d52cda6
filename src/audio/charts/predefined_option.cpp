/*
 * Looks up option rules in a fixed table, checks and clamps values against them, and works out
 * which option types a set lacks. Groups form a tree linked by plain pointers: a search for
 * missing types climbs from a type's group to the root, and the search for incomplete types starts
 * from that result and goes down. The built-in rules name no group, so the two searches find
 * something only with other rules passed in.
 */
#include "audio/charts/predefined_option.h"

#include <algorithm>
#include <limits>

namespace Brevant {
namespace {

using Groups = PredefinedOption::Groups;
using Types = PredefinedOption::Types;
using Targets = PredefinedOption::Targets;
using Limits = std::numeric_limits<int32_t>;

constexpr PredefinedOption Rules[] = {
    {Types::Volume, "Volume", Targets::Event, "Audio volume [0 ~ 127 (0 = 0%, 127 = 100%)]", 0, 127},
    {Types::Level, "Level", Targets::Header, "For contents", Limits::min(), Limits::max()},
    {Types::Speed, "Speed", Targets::Header, "For contents", Limits::min(), Limits::max()},
};

template <class Key>
const PredefinedOption* FindRule(std::span<const PredefinedOption> rules, Key (PredefinedOption::*field)() const,
                                 Key key) {
    // A linear search through the getter, so the first match wins and the table's order doesn't
    // matter to it. The result points into the caller's rules and lives no longer than they do.
    const auto found = std::ranges::find(rules, key, field);
    return found != rules.end() ? &*found : nullptr;
}

// Null means either that the type has no rule or that its rule has no group.
const Groups* GroupOf(std::span<const PredefinedOption> rules, uint32_t type) {
    const PredefinedOption* rule = FindRule(rules, &PredefinedOption::Type, type);
    return rule ? rule->Group() : nullptr;
}

bool Has(std::span<const uint32_t> types, uint32_t type) {
    return std::ranges::find(types, type) != types.end();
}

/// The groups' members that are, or are not, among `types`, each once.
std::optional<Groups::TypeList> Members(const std::vector<const Groups*>& groups, std::span<const uint32_t> types,
                                        bool present) {
    Groups::TypeList members;
    for (const Groups* group : groups) {
        for (const uint32_t type : group->MemberTypes()) {
            // With groups {1, 2} and {2, 3} and types {1}, asking for absent members gives {2, 3}:
            // 1 is present, and the second 2 is already listed.
            if (Has(types, type) == present && !Has(members, type)) members.push_back(type);
        }
    }
    return members.empty() ? std::nullopt : std::optional(members);
}

}  // namespace

std::span<const PredefinedOption> PredefinedOption::AllRules() {
    return Rules;
}

const PredefinedOption* PredefinedOption::GetRule(uint32_t type) {
    return FindRule(Rules, &PredefinedOption::Type, type);
}

const PredefinedOption* PredefinedOption::GetRuleByName(std::string_view name) {
    return FindRule(Rules, &PredefinedOption::Name, name);
}

PredefinedOption::Validate PredefinedOption::VerifyValue(uint32_t type, int32_t value) {
    const PredefinedOption* rule = GetRule(type);
    if (!rule) return Validate::None;
    // For Volume, 127 is Valid and 128 is Invalid.
    return rule->Contains(value) ? Validate::Valid : Validate::Invalid;
}

int32_t PredefinedOption::Clamp(int32_t value) const {
    return std::clamp(value, min_, max_);
}

Groups::Groups(Groups* parentGroup, TypeList memberTypes)
    : parentGroup_(parentGroup), memberTypes_(std::move(memberTypes)) {
    // The parent keeps this node's address and nothing takes it out again, which is why a node
    // can't be copied and must stay in place while its tree is used.
    if (parentGroup) parentGroup->childGroups_.push_back(this);
}

const Groups* Groups::GetRootGroup() const {
    return parentGroup_ ? parentGroup_->GetRootGroup() : this;
}

std::vector<const Groups*> Groups::CollectAllGroupInHierarchy() const {
    std::vector<const Groups*> groups{this};
    for (const Groups* child : childGroups_)
        std::ranges::copy(child->CollectAllGroupInHierarchy(), std::back_inserter(groups));
    return groups;
}

std::optional<Groups::TypeList> Groups::CollectMissingTypes(std::span<const uint32_t> types,
                                                            std::span<const PredefinedOption> rules) {
    std::vector<const Groups*> groups;
    for (const uint32_t type : types) {
        // Types of one group push the same ancestors repeatedly; Members drops the repeats. If
        // group {2, 3} lies below group {1}, types {2} lack {3, 1}, nearest group first.
        for (const Groups* group = GroupOf(rules, type); group; group = group->parentGroup_) groups.push_back(group);
    }
    return Members(groups, types, false);
}

std::optional<Groups::TypeList> Groups::CollectIncompleteTypes(std::span<const uint32_t> types,
                                                               std::span<const PredefinedOption> rules) {
    std::vector<const Groups*> groups;
    // A gap spoils its own group and those below, but not those above. With {2, 3} below {1},
    // types {1, 2} lack 3, so only 2 is incomplete; types {2, 3} lack 1, so both are.
    for (const uint32_t missing : CollectMissingTypes(types, rules).value_or(TypeList{})) {
        if (const Groups* group = GroupOf(rules, missing))
            std::ranges::copy(group->CollectAllGroupInHierarchy(), std::back_inserter(groups));
    }
    return Members(groups, types, true);
}

}  // namespace Brevant

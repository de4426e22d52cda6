#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Brevant {

/// The rule for one known type of chart option.
class PredefinedOption {
public:
    struct Types {
        static constexpr uint32_t Volume = 1001, Level = 1101, Speed = 1102;
    };

    /// The kinds of record that an option belongs on, as bits.
    struct Targets {
        static constexpr uint32_t None = 0, Header = 1, Tempo = 2, Instrument = 4, Channel = 8, Event = 16;
        static constexpr uint32_t All = 0xFFFFFFFF;
    };

    enum class Validate { None, Invalid, Valid };

    /// Option types that only make sense together, and together with those of the groups above.
    class Groups {
    public:
        using TypeList = std::vector<uint32_t>;

        /// Joins the children of `parentGroup`, if any. A tree's nodes live equally long.
        Groups(Groups* parentGroup, TypeList memberTypes);
        Groups(const Groups&) = delete;

        const Groups* ParentGroup() const { return parentGroup_; }
        const std::vector<const Groups*>& ChildGroups() const { return childGroups_; }
        const TypeList& MemberTypes() const { return memberTypes_; }
        const Groups* GetRootGroup() const;
        /// This node and all below it, depth first.
        std::vector<const Groups*> CollectAllGroupInHierarchy() const;

        /// The types that the groups of `types`, and the groups above those, need as well; none when nothing lacks.
        static std::optional<TypeList> CollectMissingTypes(std::span<const uint32_t> types,
                                                           std::span<const PredefinedOption> rules = AllRules());
        /// Those of `types` that lie in or below a group that lacks a member; none when there are none.
        static std::optional<TypeList> CollectIncompleteTypes(std::span<const uint32_t> types,
                                                              std::span<const PredefinedOption> rules = AllRules());

    private:
        const Groups* parentGroup_;
        std::vector<const Groups*> childGroups_;
        TypeList memberTypes_;
    };

    /// Both ends of the range are valid.
    constexpr PredefinedOption(uint32_t type, std::string_view name, uint32_t target, std::string_view description,
                               int32_t min, int32_t max, const Groups* group = nullptr)
        : type_(type), name_(name), target_(target), description_(description), min_(min), max_(max), group_(group) {}

    /// In type order.
    static std::span<const PredefinedOption> AllRules();
    static const PredefinedOption* GetRule(uint32_t type);
    static const PredefinedOption* GetRuleByName(std::string_view name);
    /// None for a type without a rule.
    static Validate VerifyValue(uint32_t type, int32_t value);

    uint32_t Type() const { return type_; }
    std::string_view Name() const { return name_; }
    uint32_t Target() const { return target_; }
    std::string_view Description() const { return description_; }
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    const Groups* Group() const { return group_; }

    bool Contains(int32_t value) const { return min_ <= value && value <= max_; }
    int32_t Clamp(int32_t value) const;

private:
    uint32_t type_;
    std::string_view name_;
    uint32_t target_;
    std::string_view description_;
    int32_t min_, max_;
    const Groups* group_;
};

}  // namespace Brevant

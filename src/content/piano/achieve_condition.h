#pragma once

#include <cstdint>
#include <optional>

#include "core/domain/piano_types.h"
#include "core/singleton/singleton.h"
#include "foundation/algorithm/calculator.h"

namespace Program::Model::Service::Content {

/// One condition for earning a piano; statically, the player's values that such conditions measure.
class AchieveCondition : public Core::ContentsSingleton<AchieveCondition> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using AchieveType = Domain::Type::AchieveType;

    /// Measures the account and the last play anew. The values are the same for every pack.
    static void UpdateCurrentValues(int64_t packId);
    /// Always has a value: 0 for what has not been measured.
    static std::optional<int> GetCurrentValue(AchieveType type);

    AchieveCondition(AchieveType type, Ext::Calculator::Operator oper, int targetValue)
        : type_(type), oper_(oper), targetValue_(targetValue) {}

    AchieveType Type() const { return type_; }
    Ext::Calculator::Operator Operator() const { return oper_; }
    int TargetValue() const { return targetValue_; }
    std::optional<int> CurrentValue() const { return GetCurrentValue(type_); }

    bool IsDone() const;
    bool IsProgressable() const { return Ext::Calculator::IsProgressable(oper_); }
    /// From 0 to 1.
    float Progress() const;

private:
    AchieveType type_;
    Ext::Calculator::Operator oper_;
    int targetValue_;
};

}  // namespace Program::Model::Service::Content

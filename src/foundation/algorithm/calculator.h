#pragma once

#include <algorithm>

/// Compares a current value with a target, for achievement conditions and bonuses.
namespace Ext::Calculator {

enum class Operator { GreatorOrEqual, Equal, LessOrEqual };

/// Whether `current` stands to `target` as `oper` asks; false for an unknown operator.
template <class A, class B>
bool Evaluation(Operator oper, const A& target, const B& current) {
    switch (oper) {
        case Operator::GreatorOrEqual: return current >= target;
        case Operator::Equal: return current == target;
        case Operator::LessOrEqual: return current <= target;
    }
    return false;
}

/// Whether a condition can be partly met.
inline bool IsProgressable(Operator oper) {
    return oper == Operator::GreatorOrEqual;
}

/// From 0 to 1; always 0 for a target that is not positive.
inline double Progress(Operator oper, double target, double current) {
    if (target <= 0) return 0;
    if (IsProgressable(oper)) return std::clamp(current / target, 0.0, 1.0);
    return Evaluation(oper, target, current) ? 1 : 0;
}

}  // namespace Ext::Calculator

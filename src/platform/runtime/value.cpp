/*
 * Prints and compares boxed values through the function table chosen when the value was boxed.
 */
#include "platform/runtime/value.h"

#include "platform/runtime/error.h"

namespace Engine {

std::string Value::ToString(std::string_view style) const {
    return HasValue() ? operations_->text(held_, style) : std::string();
}

bool Value::Equals(const Value& other) const {
    // The types must match first, because the handler reads both sides as its own type.
    return Type() == other.Type() && (IsNull() || operations_->equals(held_, other.held_));
}

void Value::ThrowBadCast(const std::type_info& wanted) const {
    throw Error(Format("VALUE:BAD_CAST:FROM:{0}, TO:{1}", FullClassName(Type()), FullClassName(wanted)));
}

}  // namespace Engine

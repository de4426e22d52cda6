/*
 * Names, compares and creates present classes, and keeps the map from full name to type that
 * Register fills and Find reads.
 */
#include "core/present/present_type.h"

#include <map>

#include "platform/runtime/class_name.h"

using namespace Engine;

namespace Program::Core {

namespace {

auto& Registry() {
    static std::map<std::string, PresentType, std::less<>> types;
    return types;
}

}  // namespace

void PresentType::Register(PresentType type) {
    // Registering a name again replaces the earlier entry.
    Registry().insert_or_assign(type.FullName(), type);
}

PresentType PresentType::Find(std::string_view fullName) {
    const auto found = Registry().find(fullName);
    return found == Registry().end() ? PresentType() : found->second;
}

bool PresentType::operator==(const PresentType& other) const {
    // Compares the type_info objects rather than their addresses, since one class may have
    // several. Two empty types are equal; an empty one never equals a class.
    return type_ && other.type_ ? *type_ == *other.type_ : type_ == other.type_;
}

std::string PresentType::Name() const {
    return type_ ? ClassName(*type_) : "";
}

std::string PresentType::FullName() const {
    return type_ ? FullClassName(*type_) : "";
}

std::string PresentType::ToString() const {
    return type_ ? Name() : "Null";
}

Shared<Present> PresentType::Create() const {
    if (!create_) throw NullError("there is no present class to create");
    return create_();
}

}  // namespace Program::Core

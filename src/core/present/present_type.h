#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/runtime/shared.h"

namespace Program::Core {

class Present;

/// A class of present as a value, or none: `PresentType::Of<Lobby>()`.
class PresentType {
public:
    PresentType() = default;
    PresentType(std::nullptr_t) {}

    template <class T>
    static PresentType Of() {
        return {typeid(T), []() -> Engine::Shared<Present> { return Engine::MakeShared<T>(); }};
    }

    /// Lets Find know the class.
    static void Register(PresentType type);
    /// By a name such as "Program.Presents.Entry"; none for a class that is not registered.
    static PresentType Find(std::string_view fullName);

    explicit operator bool() const { return type_ != nullptr; }
    bool operator==(const PresentType& other) const;

    template <class T>
    bool Is() const {
        return type_ && *type_ == typeid(T);
    }

    /// The short class name, which its scene and that scene's root have too. Empty for none.
    std::string Name() const;
    std::string FullName() const;
    /// The short name, or "Null".
    std::string ToString() const;

    /// Throws for none.
    Engine::Shared<Present> Create() const;

private:
    using Factory = Engine::Shared<Present> (*)();

    PresentType(const std::type_info& type, Factory create) : type_(&type), create_(create) {}

    const std::type_info* type_ = nullptr;
    Factory create_ = nullptr;
};

}  // namespace Program::Core

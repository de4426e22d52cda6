#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace MVC {

/// The one error of the registries: a failure, with the registry, the operation and its arguments as text.
class ModelException : public Engine::Error {
public:
    using Handler = std::function<void(const ModelException&)>;

    ModelException(std::string clazz, std::string function, std::string arguments, std::exception_ptr except);

    const std::string& Clazz() const { return clazz_; }
    const std::string& Function() const { return function_; }
    const std::string& Arguments() const { return arguments_; }
    const std::exception_ptr& Except() const { return except_; }

    void SetClazz(std::string clazz) { clazz_ = std::move(clazz); }
    void SetFunction(std::string function) { function_ = std::move(function); }
    void SetArguments(std::string arguments) { arguments_ = std::move(arguments); }
    void SetExcept(std::exception_ptr except) { except_ = std::move(except); }

    std::string ToString() const;

    /// While one is set, a failing operation hands its error to it and returns its neutral result.
    static const Handler& ExceptHandler();
    static void SetExceptHandler(Handler handler);

    /// For a catch block: wraps the exception in flight, and hands it to the handler or throws it.
    static void Report(std::string clazz, std::string function, std::string arguments);

    /// "null" for an empty reference or function, else the value's own text.
    template <typename T>
    static std::string ToStringOrNull(const T& value) {
        if constexpr ((std::is_class_v<T> && std::is_constructible_v<bool, const T&>) || std::is_pointer_v<T>) {
            if (!value) return "null";
        }
        return std::is_null_pointer_v<T> ? "null" : Engine::ToText(value);
    }

private:
    std::string clazz_;
    std::string function_;
    std::string arguments_;
    std::exception_ptr except_;
};

}  // namespace MVC

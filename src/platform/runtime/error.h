#pragma once

#include <stdexcept>

namespace Engine {

/// The base of every exception that the game raises itself.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something null or destroyed was used.
class NullError : public Error {
public:
    using Error::Error;
};

/// An argument is not one that the operation accepts.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index or a value lies outside its range.
class RangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// The object is not in a state that allows the operation.
class StateError : public Error {
public:
    using Error::Error;
};

/// Raises a NullError that names `where`. Out of line, so that checked dereferences stay small.
[[noreturn]] void ThrowNull(const char* where);

}  // namespace Engine

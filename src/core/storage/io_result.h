/*
 * Carries the outcome of one file operation; a default-built result converts to false, so it reads
 * as a failure until its maker sets the status.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Program::Core::Util {

/// How one file operation went.
struct IOResult {
    enum class PathType { None, File, Directory };
    enum class MethodType { None, Create, Delete, Rename };

    std::optional<std::string> path;
    PathType type = PathType::None;
    MethodType method = MethodType::None;
    bool status = false;
    std::exception_ptr except;

    explicit operator bool() const { return status; }
    std::string ToString() const;
};

}  // namespace Program::Core::Util

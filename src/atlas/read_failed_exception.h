#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/runtime/error.h"

namespace SpriteAtlas {

class FileNotFoundException : public Engine::Error {
public:
    using Error::Error;
};

/// A failure inside the format. Its issue number names the innermost step that failed.
class ReadFailedException : public Engine::Error {
public:
    static constexpr int IssueExceptVersion = 101;
    static constexpr int IssueNoMatchMajorVersion = 201;
    static constexpr int IssueNoMatchMinorVersion = 202;     ///< Reserved.
    static constexpr int IssueNoMatchMinorVersionImg = 203;  ///< Reserved.
    static constexpr int IssueNoMatchMinorVersionSpr = 204;
    static constexpr int IssueNoMatchMinorVersionObject = 205;  ///< Reserved.
    static constexpr int IssueExceptHeader = 301;
    static constexpr int IssueExceptImagePacks = 401;
    static constexpr int IssueExceptSprites = 501;
    static constexpr int IssueExceptObjectRoot = 601;
    static constexpr int IssueExceptComponentCount = 701;
    static constexpr int IssueExceptComponents = 702;
    static constexpr int IssueExceptChildCount = 801;
    static constexpr int IssueExceptChilds = 802;

    ReadFailedException(const std::string& message, int issue, std::vector<int32_t> dump = {})
        : Error(message), Issue(issue), Dump(std::move(dump)) {}

    std::string ToString() const;

    int Issue;
    std::vector<int32_t> Dump;  ///< The file's version, or the position of the record that failed.
    std::exception_ptr InnerExcept;
};

/// Runs one step of a read. A low-level failure comes out inside the exception that `describe` gives; the failure of a
/// deeper step passes through.
template <class Step, class Describe>
void RunReadStep(Step step, Describe describe) {
    try {
        step();
    } catch (const ReadFailedException&) {
        throw;
    } catch (const std::exception&) {
        ReadFailedException failure = describe();
        failure.InnerExcept = std::current_exception();
        throw failure;
    }
}

}  // namespace SpriteAtlas

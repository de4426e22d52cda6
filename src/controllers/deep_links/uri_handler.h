#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"

namespace Web {
struct Uri;
}

namespace Program::Model::Service::Implement {

/// Follows links, the game's own and those that the system hands to it, by running the function of their scheme.
class UriHandler : public Core::InternalSingleton<UriHandler> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    struct Result {
        bool succeed = false;
        std::optional<std::string> status = {};  ///< Where the link led, or why it was refused.

        std::string ToString() const;
    };

    /// Called at most once for a link: at once, or when the screen that it leads to has loaded. It may be empty.
    using DoneCallback = Engine::Delegate<void(const Result&)>;

    /// Whether the link was acted on.
    using ExecuteFunction = Engine::Delegate<bool(const ::Web::Uri&, const DoneCallback&)>;

    /// `scheme` is in lower case. Replaces its function, if it has one.
    static void Regist(const std::string& scheme, ExecuteFunction function);
    static bool Unregist(const std::string& scheme);
    static void UnregistAll();

    /// Whether the link was acted on. A refusal is told to `done` alone.
    static bool Execute(const std::string& link, const DoneCallback& done = {});

    /// For the functions: tells `done` the outcome, and gives `succeed` back.
    static bool Report(const DoneCallback& done, bool succeed, std::string status);

    static int Count();
    static std::vector<std::string> Schemes();
    static std::vector<ExecuteFunction> Functions();

    /// Empty for an unknown scheme.
    static ExecuteFunction GetFunction(const std::string& scheme);
};

}  // namespace Program::Model::Service::Implement

#pragma once

#include <string>

#include "platform/runtime/delegate.h"
#include "platform/services/replaceable.h"

namespace Engine {

/// The system's browser. Tests replace it to see what the game opens.
class Browser : public Replaceable<Browser> {
public:
    /// Whether a browser showed the page.
    using Answer = Delegate<void(bool)>;

    static std::shared_ptr<Browser> MakeStandIn();

    /// Shows an http or https address outside the game. Any other address is refused with a warning.
    static bool Open(const std::string& address);
    /// The same, answered in a later frame: false too where the system's launcher ran but found no browser. A launcher
    /// that is still running after a few seconds has shown the page.
    static void Open(const std::string& address, Answer answer);

protected:
    virtual bool Launch(const std::string& address) = 0;
    /// By default, Launch's result.
    virtual void LaunchAndAnswer(const std::string& address, Answer answer);
};

}  // namespace Engine

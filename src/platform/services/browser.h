#pragma once

#include <string>

#include "platform/services/replaceable.h"

namespace Engine {

/// The system's browser. Tests replace it to see what the game opens.
class Browser : public Replaceable<Browser> {
public:
    static std::shared_ptr<Browser> MakeStandIn();

    /// Shows an http or https address outside the game. Any other address is refused with a warning.
    static bool Open(const std::string& address);

protected:
    virtual bool Launch(const std::string& address) = 0;
};

}  // namespace Engine

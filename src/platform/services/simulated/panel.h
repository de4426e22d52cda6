#pragma once

#include <string>

#include "platform/runtime/delegate.h"

namespace Engine {
class Node;
}

/// The desktop's stand-ins for a phone's services.
namespace Engine::Simulated {

enum class Choice { Approve, Cancel, Fail };

/// One step at which a phone would show a dialogue of its own.
struct Step {
    std::string nodeName;
    std::string service;  ///< Whose dialogue this would be.
    std::string title, detail;
    std::string approveCaption;
};

/// Shows the step over everything else until the player chooses or the node is destroyed. Below the node are the texts
/// "Panel/Title" and "Panel/Detail" and the buttons "Panel/Approve", "Panel/Cancel" and "Panel/Fail".
Ref<Node> Ask(const Step& step, Delegate<void(Choice)> done);

}  // namespace Engine::Simulated

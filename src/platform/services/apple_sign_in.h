#pragma once

#include <string>

#include "platform/runtime/delegate.h"
#include "platform/services/replaceable.h"

namespace Engine {

class Node;

struct AppleAnswer {
    enum class Outcome { Approved, Cancelled, Failed };

    Outcome outcome;
    std::string redirectAddress;
    std::string fields;  ///< "state=…&code=…&id_token=…", or "state=…&error=…".
};

/// Apple's authorisation page. The game reaches it by opening an address at AUTHORISE_ADDRESS, in the Browser or in a
/// WebView. The stand-in's panel is "SimulatedApple".
class AppleSignIn : public Replaceable<AppleSignIn> {
public:
    static constexpr const char* AUTHORISE_ADDRESS = "https://appleid.apple.com/auth/authorize";
    static constexpr const char* TOKEN_ADDRESS = "https://appleid.apple.com/auth/token";

    static std::shared_ptr<AppleSignIn> MakeStandIn();
    static bool IsPage(const std::string& address);

    /// Shows the page until it is answered or its node is destroyed.
    virtual Ref<Node> ShowPage(const std::string& address, Delegate<void(const AppleAnswer&)> done) = 0;

    /// Shows the page as a browser would: the answer comes back as the deep link "apple/signin". False, and nothing
    /// happens, for any other address.
    bool AnswerByLink(const std::string& address);
};

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>

namespace SNS {

/// An identity token in its three parts. The client only reads claims; the game server checks the signature.
struct JWT {
    std::string headerBase64, payloadBase64, signature;

    /// Three empty parts unless the text has exactly three.
    static JWT Parse(std::string_view content);

    bool IsValid() const { return !headerBase64.empty() && !payloadBase64.empty() && !signature.empty(); }
    explicit operator bool() const { return IsValid(); }

    /// Empty when the payload has no such claim. Throws when it cannot be read.
    std::string Claim(std::string_view name) const;

    /// The token itself, which is a secret; empty when it is not valid.
    std::string ToString() const;
};

}  // namespace SNS

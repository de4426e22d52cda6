#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Server {

std::string ToBase64(std::string_view bytes);

/// Reads the standard and the URL alphabet, with or without padding. Nothing for any other text.
std::optional<std::string> FromBase64(std::string_view text);

/// A fresh unguessable text: 192 random bits in hexadecimal.
std::string MakeSecret();

/// SHA-256 in hexadecimal. Enough to store a secret of MakeSecret, which no dictionary holds.
std::string HashSecret(std::string_view secret);

/// The wrapping of every request and reply: Base64 of AES-128 in ECB mode with PKCS#7 padding.
class Envelope {
public:
    /// Throws unless `key` has 16 bytes.
    explicit Envelope(std::string key);

    std::string Seal(std::string_view text) const;

    /// Nothing when `body` was not sealed with this key.
    std::optional<std::string> Open(std::string_view body) const;

private:
    std::string key_;
};

}  // namespace Server

/*
 * Seals and opens message bodies, and makes and hashes secrets. Sealing runs the cipher first and
 * Base64 second; opening undoes them in reverse and gives nothing if either step fails. Both
 * directions share one cipher routine, which relies on the key length that the Envelope
 * constructor has checked.
 */
#include "server/protocol/crypto.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Server {
namespace {

constexpr size_t BLOCK_SIZE = 16;

enum class Direction { Decipher, Encipher };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL takes the key as a bare pointer, so a key below 16 bytes would be read past its end.
// When deciphering, the final step fails if the input is not whole blocks or its padding is
// malformed, and the result is then empty.
std::optional<std::string> RunCipher(std::string_view key, std::string_view input, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: an input of 16 bytes is enciphered to 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int length = 0;
    int lastLength = 0;

    const bool done =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_128_ecb(), Bytes(key), nullptr, direction == Direction::Encipher) &&
        EVP_CipherUpdate(context.get(), Buffer(output), &length, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal(context.get(), Buffer(output) + length, &lastLength);
    if (!done) return std::nullopt;

    output.resize(length + lastLength);
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // writes. For 4 bytes that is 9, and the resize to the returned 8 drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string standard(text.substr(0, text.find_last_not_of('=') + 1));
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Counted before the padding is put back, because EVP_DecodeBlock counts padding as zero
    // bytes. "QUI" has 3 characters and so 2 bytes; it is decoded as "QUI=" to 3 bytes, and the
    // last is cut off.
    const size_t length = standard.size() * 3 / 4;
    standard.resize((standard.size() + 3) / 4 * 4, '=');

    std::string bytes(standard.size(), '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(standard), static_cast<int>(standard.size())) < 0) return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string MakeSecret() {
    std::array<unsigned char, 24> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes to be had");
    // The format applies to each byte, and the leading zero keeps the length fixed at 48
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string HashSecret(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(Bytes(secret), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Envelope::Envelope(std::string key) : key_(std::move(key)) {
    if (key_.size() != BLOCK_SIZE) throw std::runtime_error("the cipher key must have 16 bytes");
}

std::string Envelope::Seal(std::string_view text) const {
    // Throws std::bad_optional_access if the cipher fails, so a caller never gets a half-made
    // body.
    return ToBase64(RunCipher(key_, text, Direction::Encipher).value());
}

std::optional<std::string> Envelope::Open(std::string_view body) const {
    const auto bytes = FromBase64(body);
    return bytes ? RunCipher(key_, *bytes, Direction::Decipher) : std::nullopt;
}

}  // namespace Server

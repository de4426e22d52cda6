#include "platform/runtime/base64.h"

#include <algorithm>

#include <openssl/evp.h>

#include "platform/runtime/error.h"

namespace Engine::Base64 {

std::string Encode(ByteSpan bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return {};

    const size_t paddingStart = std::min(digits.find('='), digits.size());
    const size_t padding = digits.size() - paddingStart;
    const bool wellPadded =
        digits.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    // The library decodes padding as zero bytes.
    Bytes bytes(digits.size() / 4 * 3);
    const int length = static_cast<int>(digits.size());
    if (!wellPadded || EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), length) != std::ssize(bytes)) {
        throw ArgumentError("the text is not Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine::Base64

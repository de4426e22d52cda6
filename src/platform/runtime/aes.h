#pragma once

#include <array>
#include <memory>

#include "platform/runtime/bytes.h"

namespace Engine {

/// One direction of an Aes, with its key schedule. It never changes, so threads may share it.
class AesTransform {
public:
    /// Transforms a whole message. Deciphering throws on a length or a padding that no message has.
    Bytes Run(ByteSpan input) const;

private:
    friend class Aes;
    struct Schedule;

    AesTransform() = default;

    std::shared_ptr<const Schedule> schedule_;
};

/// AES with PKCS7 padding. The key's length (16, 24 or 32 bytes) decides the variant; any other throws.
class Aes {
public:
    static constexpr int BLOCK_BYTES = 16;

    /// CBC takes a random initial vector, which only this object and its transforms know.
    enum class Mode { ECB, CBC };

    Aes(Mode mode, ByteSpan key);

    const AesTransform& Encryptor() const { return encryptor_; }
    const AesTransform& Decryptor() const { return decryptor_; }

private:
    AesTransform encryptor_, decryptor_;
};

}  // namespace Engine

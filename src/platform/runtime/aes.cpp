#include "platform/runtime/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/runtime/error.h"

namespace Engine {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void Require(bool succeeded, const char* failure) {
    if (succeeded) return;

    // Left in the thread's queue, the error would be taken for one of the next TLS call.
    ERR_clear_error();
    throw Error(failure);
}

Context NewContext() {
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Require(context != nullptr, "AES: out of memory");
    return context;
}

const EVP_CIPHER* Variant(Aes::Mode mode, size_t keyBytes) {
    const bool chained = mode == Aes::Mode::CBC;
    switch (keyBytes) {
        case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: throw ArgumentError("AES: a key has 16, 24 or 32 bytes");
    }
}

}  // namespace

struct AesTransform::Schedule {
    Context context = NewContext();
};

Bytes AesTransform::Run(ByteSpan input) const {
    const Context context = NewContext();
    Require(EVP_CIPHER_CTX_copy(context.get(), schedule_->context.get()), "AES: the key could not be used");

    Bytes output(input.size() + Aes::BLOCK_BYTES);
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
            "AES: the message has a bad length or bad padding");

    output.resize(body + tail);
    return output;
}

Aes::Aes(Mode mode, ByteSpan key) {
    const EVP_CIPHER* variant = Variant(mode, key.size());

    std::array<uint8_t, BLOCK_BYTES> initialVector{};
    Require(RAND_bytes(initialVector.data(), BLOCK_BYTES) == 1, "AES: no random bytes");

    const auto prepare = [&](bool encrypts) {
        auto schedule = std::make_shared<AesTransform::Schedule>();
        Require(
            EVP_CipherInit_ex(schedule->context.get(), variant, nullptr, key.data(), initialVector.data(), encrypts),
            "AES: the key could not be used");
        return schedule;
    };
    encryptor_.schedule_ = prepare(true);
    decryptor_.schedule_ = prepare(false);
}

}  // namespace Engine

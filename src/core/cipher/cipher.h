#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/cipher/cipher_job.h"
#include "core/singleton/singleton.h"
#include "platform/runtime/aes.h"
#include "platform/runtime/bytes.h"

namespace Program::Core {

/// Three AES presets over the key that the build shares with the game server.
///
/// Every operation takes the caller's `transform` if there is one, else the preset with the caller's `key`, else the
/// preset with the shared key.
class Cipher : public InternalSingleton<Cipher> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class Algorithm {
        Default,  ///< ECB.
        IV,       ///< CBC, with an initial vector that is never sent.
        Simple,   ///< ECB: what the game server speaks.
        MaxNum,
    };

    using Async = CipherJob;
    using Signal = Engine::Shared<Ext::Async::CancellableSignal>;
    using Transform = std::optional<Engine::AesTransform>;
    using Key = std::optional<Engine::ByteSpan>;

    static bool UseEncryption();

    /// Nothing for a value that is no preset. Throws on a key of a length that AES does not take.
    static std::optional<Engine::Aes> Create(Algorithm algorithm, Engine::ByteSpan key);

    /// A failure is logged as a warning and gives nothing.
    static std::optional<Engine::Bytes> Encrypt(Algorithm algorithm, Engine::ByteSpan data,
                                                const Transform& transform = {}, Key key = {});
    static std::optional<Engine::Bytes> Decrypt(Algorithm algorithm, Engine::ByteSpan data,
                                                const Transform& transform = {}, Key key = {});

    /// On a worker thread; the result is Base64.
    static Engine::Shared<Async> EncryptAsync(Algorithm algorithm, Signal signal, Async::Callback callback,
                                              Engine::Bytes data, const Transform& transform = {}, Key key = {});

    /// On a worker thread; the result is the message read as UTF-8.
    static Engine::Shared<Async> DecryptAsync(Algorithm algorithm, Signal signal, Async::Callback callback,
                                              Engine::Bytes data, const Transform& transform = {}, Key key = {});

    /// Throws at once when `text` is not Base64.
    static Engine::Shared<Async> DecryptAsyncForBase64(Algorithm algorithm, Signal signal, Async::Callback callback,
                                                       std::string_view text, const Transform& transform = {},
                                                       Key key = {});
};

}  // namespace Program::Core

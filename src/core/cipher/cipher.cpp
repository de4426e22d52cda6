/*
 * Enciphers and deciphers byte messages with AES, at once or on a worker thread. Opening the
 * singleton builds one cipher for each preset from the build's key. Each request then becomes a
 * Choice, from which Choose takes the transform to run. The direct calls run it on the spot and
 * turn a failure into an empty result, while the asynchronous ones hand it to a CipherJob. The
 * singleton must be open first, since the presets and the encryption switch live in it.
 */
#include "core/cipher/cipher.h"

#include <vector>

#include "foundation/system/build_config.h"
#include "platform/runtime/base64.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Program::Core {

class Cipher::_Singleton : public ISingleton {
public:
    // Choose uses the number of the Algorithm as the index: Default is 0, IV is 1 and Simple is 2.
    std::vector<Aes> cryptoAlgs;  ///< In the order of Algorithm.
    // While this is false, RunNow gives nothing; EncryptAsync and DecryptAsync do not consult it.
    bool useEncryption = true;

    void OpenSingleton() override {
        const std::string key = Ext::Build::BuildConfig::Load().cipherKey;
        // The position in this list becomes the slot, so it must follow the values of the enum.
        // MaxNum has to stay out: Create gives nothing for it, and value() would throw.
        for (Algorithm preset : {Algorithm::Default, Algorithm::IV, Algorithm::Simple}) {
            cryptoAlgs.push_back(Create(preset, AsBytes(key)).value());
        }
    }

    void CloseSingleton() override { cryptoAlgs.clear(); }
};

namespace {

enum class Direction { Encrypt, Decrypt };

/// What a caller asked to transform with.
struct Choice {
    Direction direction;
    Cipher::Algorithm algorithm;
    // Refers to the caller's argument, so a Choice must not outlive the call that builds it. A job
    // therefore keeps the chosen transform and not the Choice.
    const Cipher::Transform& transform;
    Cipher::Key key;
};

// Throws on an algorithm without a preset even when the caller brings a key, because the slot is
// checked first.
AesTransform Choose(const Choice& choice) {
    if (choice.transform) return *choice.transform;

    const std::vector<Aes>& presets = Cipher::Singleton().cryptoAlgs;
    // A negative value turns into a huge index and fails the check below, as does MaxNum, which is
    // 3 and equals the number of presets.
    const auto slot = static_cast<size_t>(choice.algorithm);
    if (slot >= presets.size()) throw RangeError(Format("the cipher has no preset {0}", choice.algorithm));

    // The check above leaves only algorithms that Create knows, so value() finds a cipher; a key
    // of the wrong length still throws.
    const Aes aes = choice.key ? Cipher::Create(choice.algorithm, *choice.key).value() : presets[slot];
    return choice.direction == Direction::Encrypt ? aes.Encryptor() : aes.Decryptor();
}

// An empty result means either that encryption is off or that the work failed, and only the
// failure leaves a warning.
std::optional<Bytes> RunNow(const Choice& choice, ByteSpan data) {
    if (!Cipher::UseEncryption()) return std::nullopt;

    try {
        return Choose(choice).Run(data);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

/// The transform is chosen now, on the caller's thread, but a bad choice is the job's failure like any other.
CipherJob::Transform ChooseForJob(const Choice& choice) {
    // Stands outside the try, so that a closed singleton is the caller's failure at once and not
    // one stored for the job.
    Cipher::RequireOpen();

    try {
        return [transform = Choose(choice)](ByteSpan data) { return transform.Run(data); };
    } catch (const std::exception&) {
        // The stored pointer keeps the exception alive beyond this catch. The worker rethrows it,
        // and the job then reports it through Except.
        return [failure = std::current_exception()](ByteSpan) -> Bytes { std::rethrow_exception(failure); };
    }
}

}  // namespace

Shared<ISingleton> Cipher::NewSingleton() {
    return MakeShared<_Singleton>();
}

bool Cipher::UseEncryption() {
    return Singleton().useEncryption;
}

std::optional<Aes> Cipher::Create(Algorithm algorithm, ByteSpan key) {
    RequireOpen();

    switch (algorithm) {
        case Algorithm::Default:
        // Both presets build the same cipher, so with equal keys one can read what the other
        // wrote.
        case Algorithm::Simple: return Aes(Aes::Mode::ECB, key);
        case Algorithm::IV: return Aes(Aes::Mode::CBC, key);
        default: return std::nullopt;
    }
}

std::optional<Bytes> Cipher::Encrypt(Algorithm algorithm, ByteSpan data, const Transform& transform, Key key) {
    return RunNow({Direction::Encrypt, algorithm, transform, key}, data);
}

std::optional<Bytes> Cipher::Decrypt(Algorithm algorithm, ByteSpan data, const Transform& transform, Key key) {
    return RunNow({Direction::Decrypt, algorithm, transform, key}, data);
}

Shared<Cipher::Async> Cipher::EncryptAsync(Algorithm algorithm, Signal signal, Async::Callback callback, Bytes data,
                                           const Transform& transform, Key key) {
    // With these marks the progress goes 0.1, 0.2, 0.4, then 0.6 and 0.8 after the transform, and
    // 1 at the end.
    CipherJob::AsyncArgument work{
        .dataBin = std::move(data),
        .transform = ChooseForJob({Direction::Encrypt, algorithm, transform, key}),
        .progressBefore = {0.1f, 0.2f, 0.4f},
        .toText = &Base64::Encode,
        .callback = std::move(callback),
    };
    return MakeShared<Async>(std::move(signal), std::move(work));
}

Shared<Cipher::Async> Cipher::DecryptAsync(Algorithm algorithm, Signal signal, Async::Callback callback, Bytes data,
                                           const Transform& transform, Key key) {
    // Deciphered bytes need not be valid UTF-8, so they pass through Repair before they become the
    // result.
    CipherJob::AsyncArgument work{
        .dataBin = std::move(data),
        .transform = ChooseForJob({Direction::Decrypt, algorithm, transform, key}),
        .progressBefore = {0.2f, 0.3f, 0.4f},
        .toText = [](ByteSpan bytes) { return Utf8::Repair(AsText(bytes)); },
        .callback = std::move(callback),
    };
    return MakeShared<Async>(std::move(signal), std::move(work));
}

Shared<Cipher::Async> Cipher::DecryptAsyncForBase64(Algorithm algorithm, Signal signal, Async::Callback callback,
                                                    std::string_view text, const Transform& transform, Key key) {
    // The text is decoded on the caller's thread before a job exists, so bad input starts no
    // thread and reaches no callback.
    return DecryptAsync(algorithm, std::move(signal), std::move(callback), Base64::Decode(text), transform, key);
}

}  // namespace Program::Core

/*
 * Loads sounds into the session, either decoded whole into a buffer or as a stream that keeps its
 * decoder. LoadWhole and LoadStream take an opener that yields the decoder, so the sources differ
 * only in that lambda, and a Failure at any step becomes the returned code. The buffer queries go
 * through WithBuffer, which looks up the id first.
 */
#include "native/vrinaudio/decoders.h"
#include "native/vrinaudio/library.h"

using namespace Vrin;
using namespace Vrin::Mixing;

namespace {

std::filesystem::path Locate(const Library& library, const char* uri, int32_t size) {
    // A negative size counts as zero; turned into a size_t, it would become huge and let TextIn
    // read far past the text.
    const std::string_view text = Native::TextIn(uri, std::max(size, 0));
    if (const auto path = Native::FilePathOf(text)) return *path;

    const auto asset = Native::AssetNameOf(text);
    if (!asset && text.find("://") != text.npos) throw Failure{ERR_IO_NOT_SUPPORT};
    if (const auto path = library.package.Locate(asset.value_or(text))) return *path;
    throw Failure{ERR_IO_BAD_LOCATION};
}

template <class Opener>
int32_t LoadWhole(Opener open) {
    return Call([&](Library& library) {
        Session& session = library.Started(ERR_LOAD_AL_NOT_INIT);
        // Comes before the decoding, so that a session without room fails without that work.
        session.RequireFreeBuffer();

        // Opening and decoding run under the library lock, so other calls that need it wait until
        // the whole sound is loaded.
        const std::unique_ptr<Decoder> decoder = open(library);
        const SoundFormat format = decoder->Format();
        return session.AddBuffer({format, DecodeFrames(*decoder, format.frames)});
    });
}

template <class Opener>
int32_t LoadStream(Paging paging, Opener open) {
    return Call([&](Library& library) {
        // Opened before the session is asked for: when the engine is not started, a decoder made
        // from callbacks is then destroyed and runs onClose.
        std::unique_ptr<Decoder> decoder = open(library);
        return library.Started(ERR_LOAD_AL_NOT_INIT).AddStream(std::move(decoder), paging).Id();
    });
}

template <class Body>
auto WithBuffer(int32_t bufferId, Body body) {
    return Call([&](Library& library) { return body(library.Started(ERR_LOAD_AL_NOT_INIT).BufferAt(bufferId)); });
}

}  // namespace

int32_t vrin_buffer_load(const void* pcmBuffer, int32_t pcmSize, int32_t format, int32_t frequency) {
    return Call([&](Library& library) {
        return library.Started(ERR_LOAD_AL_NOT_INIT).AddBuffer(CopyPcm(pcmBuffer, pcmSize, format, frequency));
    });
}

int32_t vrin_buffer_load_from_ov_oneshot(const void* ovBuffer, int32_t ovBufferSize) {
    return LoadWhole([&](Library&) { return OpenOgg(ovBuffer, ovBufferSize); });
}

int32_t vrin_buffer_load_from_ov_oneshot_from_uri(const char* uri, int32_t uriLen) {
    return LoadWhole([&](Library& library) { return OpenOggFile(Locate(library, uri, uriLen)); });
}

int32_t vrin_streaming_load(const VRINAUDIO_STREAMING_DATAS* datas, int32_t bufferCount, int32_t forceLoadCount) {
    // A null datas must survive this line, as it is OpenCallbacks that refuses it with the proper
    // code.
    return LoadStream({bufferCount, forceLoadCount, datas ? datas->secondsPerPage : 0},
                      [&](Library&) { return OpenCallbacks(datas); });
}

int32_t vrin_buffer_load_from_ov_streaming(const void* ovBuffer, int32_t ovBufferSize, VRINAUDIO_OV_RELEASE release,
                                           void* releaseTag, int32_t bufferCount, int32_t forceLoadCount,
                                           float secPageTime) {
    // A Failure arrives here as a code and not as a throw, so the release below runs after a
    // failed load too. The caller must not free the block again on seeing an error.
    const int32_t playId = LoadStream({bufferCount, forceLoadCount, secPageTime},
                                      [&](Library&) { return OpenOgg(ovBuffer, ovBufferSize); });
    if (release) release(releaseTag);  // The stream has its own copy.
    return playId;
}

int32_t vrin_buffer_load_from_ov_streaming_from_uri(const char* uri, int32_t uriLen, int32_t bufferCount,
                                                    int32_t forceLoadCount, float secPageTime) {
    return LoadStream({bufferCount, forceLoadCount, secPageTime},
                      [&](Library& library) { return OpenOggFile(Locate(library, uri, uriLen)); });
}

int32_t vrin_buffer_is_valid(int32_t bufferId, int32_t uniqueKey) {
    return WithBuffer(bufferId, [&](const Session::Buffer& buffer) {
        // A wrong key is returned and not thrown, so vrin_error does not change.
        return buffer.key == uniqueKey ? OK : ERR_LOAD_ALREADY_RELEASED;
    });
}

int32_t vrin_buffer_unique_key(int32_t bufferId) {
    return WithBuffer(bufferId, [](const Session::Buffer& buffer) { return buffer.key; });
}

const VRINAUDIO_BUFFER_INFO* vrin_buffer_info(int32_t bufferId) {
    // Points into the session's own buffer, so it must not be used once that buffer is released.
    return WithBuffer(bufferId, [](const Session::Buffer& buffer) { return &buffer.sound.info; });
}

int32_t vrin_buffer_release(int32_t bufferId) {
    return Call([&](Library& library) {
        library.Started(ERR_LOAD_AL_NOT_INIT).ReleaseBuffer(bufferId);
        return OK;
    });
}

int32_t vrin_buffer_release_all() {
    return Call([](Library& library) {
        library.Started(ERR_LOAD_AL_NOT_INIT).ReleaseBuffers();
        return OK;
    });
}

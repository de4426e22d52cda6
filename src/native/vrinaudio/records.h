#pragma once

#include <cstdint>

/// A sound as 16-bit PCM. Sizes are in bytes.
struct VRINAUDIO_BUFFER_INFO {
    int32_t pcmSize, frequency, channelCount;
    int32_t bitrate;  ///< Bits in a sample.
    float secTimeLength;
    int32_t pcmSizePerSec;
};
static_assert(sizeof(VRINAUDIO_BUFFER_INFO) == 24);

/// A stream of 16-bit PCM that the caller supplies. Each callback is handed `tag`.
struct VRINAUDIO_STREAMING_DATAS {
    int32_t (*onLoad)(void* tag, void* pcm, int32_t size);  ///< Returns the bytes written, or a negative code.
    void (*onClose)(void* tag);                             ///< Optional; also called when the load is refused.
    int32_t (*onSeek)(void* tag, int32_t byteOffset);
    int32_t (*onTell)(void* tag);
    void* tag;
    VRINAUDIO_BUFFER_INFO totalBufferInfo;
    float secondsPerPage;
};

/// How full a stream is, in pages, each count capped at 255.
struct VRINAUDIO_STREAMING_ADVANCED_INFO {
    int32_t* buferIds;  ///< Null: pages take no buffer slots.
    uint8_t fixedCount, bufferCount, preloadCount, requireCount, bufferLimit;
};

/// Tells the owner of the bytes behind an Ogg stream that they are no longer needed.
using VRINAUDIO_OV_RELEASE = void (*)(void* tag);

struct VRINAUDIO_OV_PCM_INFO {
    uint32_t handleId, channels, sampleRate, sampleLength, pcmLength;
    double timeLength;
};

/// An Ogg Vorbis decoder driven by the caller. `pcmout` holds what the last read gave.
struct VRINAUDIO_OV_DATA {
    VRINAUDIO_OV_PCM_INFO* pcminfo;
    struct {
        void* pcm;
        uint32_t bufferSize, readByteSize;
        uint8_t isDone;
    } pcmout;
    int32_t format;
    void* decodeBuffer;
    int32_t decodeBufferSize, decodeBufferReadBytesAll;
    VRINAUDIO_OV_RELEASE streamingReleaseOvBufferCallback;
    void* streamingReleaseOvBufferTag;
};
static_assert(sizeof(VRINAUDIO_OV_PCM_INFO) == 32 && sizeof(VRINAUDIO_OV_DATA) == 72);

/*
 * Makes sound files in memory and keeps them in a folder that lasts as long as its object. Samples
 * go through the Vorbis encoder into packets, then into Ogg pages, and the pages are appended to
 * one string. EncodeOgg feeds the encoder in steps and ends the stream, and ToneOgg builds on it.
 */
#include "support/native/test_sounds.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

#include <vorbis/vorbisenc.h>

namespace Testing {
namespace {

// The constructor emits the headers, so Write may follow at once. Bytes is a complete file only
// after a Write of no frames.
class OggWriter {
public:
    OggWriter(int channels, int rate) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, rate, 0.8F) != 0) throw std::runtime_error("Cannot encode that.");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&encoder_, &info_);
        vorbis_block_init(&encoder_, &block_);
        ogg_stream_init(&stream_, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&encoder_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // A flush forces out partly filled pages, so the audio starts on a page of its own, as Ogg
        // Vorbis requires.
        AppendPages(ogg_stream_flush);
    }

    ~OggWriter() {
        // Cleared in reverse order of setup, because the block and the encoder refer to what was
        // set up before them.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&encoder_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    /// No frames at all end the file.
    void Write(const float* samples, int frames) {
        float** planes = vorbis_analysis_buffer(&encoder_, frames);
        // Splits the interleaved samples by channel. In stereo, sample 5 goes to channel 1, frame
        // 2.
        for (int i = 0; i < frames * info_.channels; ++i) planes[i % info_.channels][i / info_.channels] = samples[i];
        // A count of zero tells the encoder that the input has ended, and the loop below then
        // drains what it still holds.
        vorbis_analysis_wrote(&encoder_, frames);

        while (vorbis_analysis_blockout(&encoder_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder_, &packet);)
                ogg_stream_packetin(&stream_, &packet);
            // Gives out full pages only, until the packet that ends the stream releases the rest.
            AppendPages(ogg_stream_pageout);
        }
    }

    const std::string& Bytes() const { return bytes_; }

private:
    void AppendPages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page);) {
            bytes_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state encoder_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate) {
    constexpr int step = 4096;
    // Samples that do not fill a last frame are dropped: 7 stereo samples make 3 frames.
    const int frames = static_cast<int>(samples.size()) / channels;

    OggWriter writer(channels, rate);
    // 10,000 frames go in as 4096, 4096 and 1808, which keeps the encoder's buffer small.
    for (int at = 0; at < frames; at += step) writer.Write(&samples[at * channels], std::min(step, frames - at));
    writer.Write(nullptr, 0);
    return writer.Bytes();
}

std::string ToneOgg(double seconds, int rate) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (int i = 0; i < std::ssize(samples); ++i)
        samples[i] = 0.5F * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / rate));
    return EncodeOgg(samples, 1, rate);
}

MediaFolder::MediaFolder() {
    // mkdtemp replaces the six X's in this string, so afterwards it holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "velmarto-media-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    path_ = pattern;
}

MediaFolder::~MediaFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string MediaFolder::Uri(std::string_view name) const {
    // An empty name gives the folder itself, with a slash at the end.
    return "file://" + (path_ / name).string();
}

std::string MediaFolder::Write(std::string_view name, std::string_view bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller gets the URI.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return Uri(name);
}

}  // namespace Testing

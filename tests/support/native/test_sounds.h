#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// An Ogg Vorbis file of interleaved samples.
std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate);

/// A mono Ogg Vorbis file of a steady tone.
std::string ToneOgg(double seconds, int rate = 8000);

/// A private temporary folder for the sounds and charts that a test makes.
class MediaFolder {
public:
    MediaFolder();
    MediaFolder(const MediaFolder&) = delete;
    ~MediaFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::string Uri(std::string_view name = {}) const;
    /// Returns the file's URI.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace Testing

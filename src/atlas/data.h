#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "atlas/geometry.h"

namespace SpriteAtlas {

class Object;

/// What was read from one atlas file. A section beyond the read level is absent.
struct Data {
    static constexpr const char* CURRENT_VERSION = "0.1.0";

    struct Header {
        Vector Resolution;
        int64_t SprResPos = 0;  ///< From the start of the stream to the sprite count.
        int64_t ObjPos = 0;

        std::string ToString() const;
    };

    struct ImagePack {
        enum class PackOption : uint32_t { None = 0, CompressPng = 16, CompressJpg = 32, Compressed = 48 };

        std::string Name;
        std::vector<uint8_t> Image;  ///< PNG or JPEG.
        uint32_t Option = 0;         ///< PackOption flags; decoding goes by content, not by these.
        std::vector<int32_t> SprResIdxes;

        std::string ToString() const;
    };

    struct SpriteResource {
        std::string Name, PackName;
        RectI PixelRect, TrimRect, BorderRect;

        /// `target` moved inward by the four amounts of `trim`.
        static RectI ApplyTrimOffset(const RectI& target, const RectI& trim);
        RectI ToDisplayRect() const { return ApplyTrimOffset(PixelRect, TrimRect); }
        std::string ToString() const;
    };

    Data();
    ~Data();

    static std::string ToVersion(int major, int minor, int build);
    /// Part `n` of CURRENT_VERSION; 0 when there is none.
    static int GetCurrentVersion(int n);
    static int CURRENT_VERSION_MAJOR() { return GetCurrentVersion(0); }
    static int CURRENT_VERSION_MINOR() { return GetCurrentVersion(1); }
    static int CURRENT_VERSION_BUILD() { return GetCurrentVersion(2); }

    std::string Version() const { return ToVersion(VersionMajor, VersionMinor, VersionBuild); }

    int32_t VersionMajor = 0, VersionMinor = 0, VersionBuild = 0;
    Header Head;
    std::optional<std::vector<ImagePack>> ImagePacks;
    std::optional<std::vector<SpriteResource>> SpriteResources;
    std::unique_ptr<Object> Root;
};

}  // namespace SpriteAtlas

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/engine/graphics/atlas.h"
#include "platform/engine/text/text_style.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

struct FontFile;

/// One font file: it shapes characters into glyphs, and keeps their pictures in the atlas.
class Typeface {
public:
    /// Small glyphs are drawn at this many positions within a pixel, which keeps their spacing even.
    static constexpr int PHASES = 3;

    /// Distances are in ems.
    struct Glyph {
        std::uint32_t id = 0;
        std::uint32_t character = 0;  ///< The index of the first character that it stands for.
        float advance = 0;
        Vec2 offset;
    };

    struct Picture {
        std::shared_ptr<AtlasSlot> slot;  ///< Null for a glyph without ink.
        Vec2 corner;                      ///< Its lower left, in pixels from the pen.
    };

    /// Opened on first use. Throws when the font is not installed.
    static Typeface& Of(Font font);
    /// Opens every face at once. Where one is missing, or cannot be read, it says so in a window (where a display can
    /// show one) and throws, since the game then has no text to show.
    static void RequireAll();

    Typeface(const Typeface&) = delete;
    ~Typeface();

    bool Has(char32_t character) const;
    /// In ems.
    float CapHeight() const { return capHeight_; }

    /// Valid until the next call on any typeface.
    std::span<const Glyph> Shape(std::span<const char32_t> characters, const TextStyle& style) const;

    /// The glyph at an em of `pixels`, moved right by `phase` / PHASES of a pixel. Valid until the pixel grid changes.
    const Picture& PictureOf(std::uint32_t glyph, float pixels, int phase);

private:
    explicit Typeface(const FontFile& file);

    Picture Rasterise(std::uint32_t glyph, int size, int phase) const;

    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    float capHeight_ = 0.7f;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    int picturesGrid_ = 0;
};

}  // namespace Engine

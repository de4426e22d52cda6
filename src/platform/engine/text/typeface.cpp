/*
 * Finds a font file for each Font, opens it on first use in both FreeType and HarfBuzz, and serves
 * glyph shapes and pictures from it. HarfBuzz turns characters into glyph numbers and distances in
 * ems; FreeType answers which characters exist and draws a glyph at a pixel size into the atlas,
 * where it is cached by size and phase. All typefaces share one FreeType library, one shaping
 * buffer and one result vector, so each call to Shape overwrites the previous result, and calls
 * must not overlap.
 */
#include "platform/engine/text/typeface.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "platform/engine/error_window.h"
#include "platform/engine/graphics/pixel_grid.h"
#include "platform/engine/text/font_files.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Engine {
namespace {

/// A face of the game's, with the families that may hold it in the order of preference: an optical size, then the
/// family whole.
struct Wanted {
    std::array<const char*, 2> families;
    int weight = 400;
    bool italic = false;

    // The last family listed is the general one, so messages say "EB Garamond" and not "EB
    // Garamond 08".
    const char* Name() const { return families[1] ? families[1] : families[0]; }
};

/// In the order of Font.
constexpr std::array WANTED{
    Wanted{{"Inter"}, 400},
    Wanted{{"Inter"}, 300},
    Wanted{{"Inter"}, 500},
    Wanted{{"Inter"}, 600},
    Wanted{{"Inter"}, 700},
    Wanted{{"Inter"}, 400, true},
    Wanted{{"EB Garamond 08", "EB Garamond"}, 400},
    Wanted{{"EB Garamond 08", "EB Garamond"}, 400, true},
};

using FaceFiles = std::array<std::optional<FontFile>, WANTED.size()>;

/// Looked up once: the desktop's fonts do not move while the game runs.
const FaceFiles& Files() {
    static const FaceFiles files = [] {
        std::vector<FontRequest> requests;
        // Maps the flat list of requests back to faces. A serif face makes two requests, so the
        // list runs 0 to 5, then 6, 6, 7, 7.
        std::vector<size_t> faces;  ///< The face that each request is for.
        for (size_t i = 0; i < WANTED.size(); ++i) {
            for (const char* family : WANTED[i].families) {
                if (!family) continue;
                requests.push_back({family, WANTED[i].weight, WANTED[i].italic});
                faces.push_back(i);
            }
        }
        const auto found = FindFontFiles(requests);
        FaceFiles chosen;
        for (size_t r = 0; r < found.size(); ++r) {
            // The first hit for a face stays, which keeps the order of preference among its
            // families.
            if (!chosen[faces[r]]) chosen[faces[r]] = found[r];
        }
        return chosen;
    }();
    return files;
}

/// Shaping works in this many steps to the em.
constexpr int EM = 1 << 14;
/// Sizes that differ by less than one of these to a pixel share their pictures.
constexpr int SIZE_STEPS = 4;
// Room set aside at the start, not a limit: longer texts make the buffers grow.
constexpr size_t LONG_TEXT = 256;

/// What all typefaces share. It lasts as long as the process.
struct FontTools {
    FT_Library library = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    std::vector<Typeface::Glyph> glyphs;

    FontTools() {
        if (FT_Init_FreeType(&library) != 0) throw Error("Cannot start FreeType");
        hb_buffer_pre_allocate(buffer, LONG_TEXT);
        glyphs.reserve(LONG_TEXT);
    }
};

FontTools& Tools() {
    // Never deleted, because the typefaces are statics that close their faces at exit, and
    // FT_Done_Face still needs the library then.
    static auto& tools = *new FontTools;
    return tools;
}

hb_feature_t Feature(const char* tag, bool on) {
    return {hb_tag_from_string(tag, 4), on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

float ToEms(hb_position_t steps) {
    return static_cast<float>(steps) / EM;
}

}  // namespace

Typeface& Typeface::Of(Font font) {
    static std::array<std::unique_ptr<Typeface>, WANTED.size()> opened;
    const auto index = static_cast<size_t>(font);
    // The slot is filled only after the file has opened, so a call that throws leaves it empty and
    // a later call tries again.
    if (!opened.at(index)) {
        const auto& file = Files()[index];
        if (!file) throw Error(std::string("Cannot find the font ") + WANTED[index].Name());
        opened[index].reset(new Typeface(*file));
    }
    return *opened[index];
}

void Typeface::RequireAll() {
    std::vector<std::string> missing;
    for (size_t i = 0; i < WANTED.size(); ++i) {
        const std::string family = WANTED[i].Name();
        // Several faces share a family, so each name is listed once.
        if (!Files()[i] && std::ranges::find(missing, family) == missing.end()) missing.push_back(family);
    }
    std::string problem;
    if (!missing.empty()) {
        problem = "Cannot find the fonts " + Join(" and ", missing) +
                  ", without which no text can be drawn. Install them (on Debian, fonts-inter and fonts-ebgaramond).";
    } else {
        try {
            // Reached only when every file was found. Opening stops at the first face that fails,
            // and its message becomes the problem shown.
            for (size_t i = 0; i < WANTED.size(); ++i) Of(static_cast<Font>(i));
        } catch (const Error& error) {
            problem = error.what();
        }
    }
    if (problem.empty()) return;
    ShowErrorWindow("Velmarto cannot start", problem);
    throw Error(problem);
}

Typeface::Typeface(const FontFile& file) {
    const std::string path = file.path.string();
    if (FT_New_Face(Tools().library, path.c_str(), file.index, &face_) != 0)
        throw Error("Cannot open the font " + path);

    // HarfBuzz takes the face in the lower bits, and the instance of a variable font apart.
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    // The shaper holds its own references to the face and, through it, to the blob, so both can be
    // released below.
    hb_face_t* tables = hb_face_create(blob, file.index & 0xffff);
    shaper_ = hb_font_create(tables);
    // FreeType counts named instances from 1 and keeps 0 for none, while HarfBuzz counts from 0:
    // an index of 0x30000 means face 0 with HarfBuzz instance 2.
    if (const int instance = file.index >> 16; instance > 0) hb_font_set_var_named_instance(shaper_, instance - 1);
    hb_font_set_scale(shaper_, EM, EM);
    hb_face_destroy(tables);
    hb_blob_destroy(blob);

    // Unscaled font units divided by the units to the em give ems. If 'H' cannot be loaded, the
    // default of 0.7 stays.
    if (FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE) == 0) {
        capHeight_ = static_cast<float>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
    }
}

Typeface::~Typeface() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

bool Typeface::Has(char32_t character) const {
    // FreeType returns index 0 for a character that the font does not map.
    return FT_Get_Char_Index(face_, character) != 0;
}

std::span<const Typeface::Glyph> Typeface::Shape(std::span<const char32_t> characters, const TextStyle& style) const {
    hb_buffer_t* buffer = Tools().buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The position is passed as the cluster, so each glyph can be traced to its first character;
    // the characters merged into a ligature share the lowest one.
    for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer, characters[i], i);

    // One script and language for all texts means one shaping plan, whatever the text and the desktop's locale.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));

    // Ligatures are off when letters are spaced, since the letters inside one could not be moved
    // apart.
    const std::array features{Feature("lnum", true), Feature("tnum", style.tabularFigures),
                              Feature("liga", style.letterSpacing == 0), Feature("calt", false)};
    hb_shape(shaper_, buffer, features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);

    // The span returned points into this shared vector, so callers must copy what they keep before
    // anything else is shaped.
    auto& glyphs = Tools().glyphs;
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          ToEms(places[i].x_advance),
                          {ToEms(places[i].x_offset), ToEms(places[i].y_offset)}});
    }
    return glyphs;
}

const Typeface::Picture& Typeface::PictureOf(std::uint32_t glyph, float pixels, int phase) {
    const int grid = PixelGrid::Generation();
    // A new grid generation drops all pictures of this face, which ends the life of every
    // reference handed out earlier.
    if (std::exchange(picturesGrid_, grid) != grid) pictures_.clear();

    // Sizes are rounded to quarter pixels: 16.1 gives 64, the same as 16. The floor of 1 keeps a
    // tiny size from becoming 0.
    const int size = std::max(RoundToInt(pixels * SIZE_STEPS), 1);
    // Size and phase fill the upper half and the glyph the lower: size 64 at phase 2 gives 194
    // above. The phase must stay below PHASES, or it would run into the next size.
    const std::uint64_t key = static_cast<std::uint64_t>(size * PHASES + phase) << 32 | glyph;
    const auto found = pictures_.find(key);
    // An unordered_map does not move its elements as it grows, so earlier references survive this
    // insertion. Empty pictures are cached too, so a glyph without ink is not drawn again.
    return found != pictures_.end() ? found->second
                                    : pictures_.emplace(key, Rasterise(glyph, size, phase)).first->second;
}

Typeface::Picture Typeface::Rasterise(std::uint32_t glyph, int size, int phase) const {
    constexpr int PIXEL = 64;
    // FreeType takes 64ths of a point, and a resolution of 0 means 72 dpi, where a point is a
    // pixel. Size 64 thus becomes 1024, or 16 pixels.
    if (FT_Set_Char_Size(face_, 0, size * PIXEL / SIZE_STEPS, 0, 0) != 0) return {};
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_GlyphSlot rendered = face_->glyph;
    // Phases 0, 1 and 2 move the outline by 0, 21 and 42 64ths of a pixel. This needs an outline,
    // hence FT_LOAD_NO_BITMAP above.
    FT_Outline_Translate(&rendered->outline, phase * PIXEL / PHASES, 0);
    if (FT_Render_Glyph(rendered, FT_RENDER_MODE_NORMAL) != 0 || rendered->bitmap.width == 0) return {};

    // A clear pixel all round keeps the edges smooth when the text is scaled or turned.
    const int inkWidth = static_cast<int>(rendered->bitmap.width), inkHeight = static_cast<int>(rendered->bitmap.rows);
    const int width = inkWidth + 2, height = inkHeight + 2;
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int row = 0; row < inkHeight; ++row) {
        const std::uint8_t* coverage = rendered->bitmap.buffer + row * rendered->bitmap.pitch;
        // FreeType's rows come from the top and these go from the bottom, so row 0 lands on
        // inkHeight and the last ink row on 1, inside the border.
        for (int x = 0; x < inkWidth; ++x) pixels[(inkHeight - row) * width + x + 1] = {255, 255, 255, coverage[x]};
    }
    // The corner includes the border: a top of 12 and an ink height of 15 put the ink's bottom at
    // -3 and the corner at -4.
    return {Atlas::Instance().Add(width, height, pixels),
            {rendered->bitmap_left - 1, rendered->bitmap_top - inkHeight - 1}};
}

}  // namespace Engine

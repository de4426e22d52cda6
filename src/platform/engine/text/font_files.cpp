/*
 * Finds installed font files through Fontconfig. FindFontFiles loads one configuration for the
 * whole call and runs Find on it for each request; Find lets Fontconfig choose its best match,
 * then drops it unless IsOfFamily confirms the family.
 */
#include "platform/engine/text/font_files.h"

#include <memory>

#include <fontconfig/fontconfig.h>

namespace Engine {
namespace {

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

/// Matching always gives some face, from the nearest family when the one asked for is missing.
bool IsOfFamily(const FcPattern* face, const char* family) {
    FcChar8* name = nullptr;
    // A face can list several family names, such as translated ones, so each is compared until the
    // index runs out.
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
    }
    return false;
}

std::optional<FontFile> Find(FcConfig* config, const FontRequest& request) {
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family));
    // Fontconfig has a weight scale of its own: OpenType 400 becomes 80 and 700 becomes 200.
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight));
    FcPatternAddInteger(wanted.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // what the pattern leaves open.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern face(FcFontMatch(config, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!face || !IsOfFamily(face.get(), request.family) ||
        FcPatternGetString(face.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    int index = 0;
    FcPatternGetInteger(face.get(), FC_INDEX, 0, &index);
    // The pattern owns the file name, so it is copied into the result before `face` is released.
    return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::vector<std::optional<FontFile>> FindFontFiles(std::span<const FontRequest> requests) {
    // A configuration of its own, so that a changed FONTCONFIG_FILE or a font installed since is seen.
    const Config config(FcInitLoadConfigAndFonts());
    std::vector<std::optional<FontFile>> found;
    // When no configuration loads, each request still gets an empty entry, so results stay in step
    // with requests.
    for (const FontRequest& request : requests) found.push_back(config ? Find(config.get(), request) : std::nullopt);
    return found;
}

}  // namespace Engine

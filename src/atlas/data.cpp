/*
 * Builds the printable forms of the atlas records, splits the current version into numbers and
 * trims sprite rectangles.
 */
#include "atlas/data.h"

#include "atlas/object.h"
#include "foundation/text/version_parser.h"
#include "platform/runtime/format.h"

namespace SpriteAtlas {

using Engine::Format;

Data::Data() = default;

// Defined here because the header only declares Object, and destroying Root needs the complete
// type.
Data::~Data() = default;

std::string Data::ToVersion(int major, int minor, int build) {
    return Format("{0}.{1}.{2}", major, minor, build);
}

int Data::GetCurrentVersion(int n) {
    // Parsed on the first call and shared by all later ones.
    static const auto version = Ext::String::VersionParser::Parse(CURRENT_VERSION);
    return n >= 0 && n < std::ssize(version) ? version[n] : 0;
}

std::string Data::Header::ToString() const {
    return Format("{{Resolution:{0}, SprResPos:{1}, ObjPos:{2}}}", Resolution, SprResPos, ObjPos);
}

std::string Data::ImagePack::ToString() const {
    return Format("{{Name:{0}, Image:{1}, Option:{2}, SprResIdxes:{3},}}", Name, Image.size(), Option,
                  SprResIdxes.size());
}

RectI Data::SpriteResource::ApplyTrimOffset(const RectI& target, const RectI& trim) {
    // With target 10, 10, 50, 50 and trim 1, 2, 3, 4 the result is 11, 12, 47, 46.
    return RectI::Between(target.TopLeft() + trim.TopLeft(), target.BottomRight() - trim.BottomRight());
}

std::string Data::SpriteResource::ToString() const {
    return Format("{{Name:{0}, PackName:{1}, PixelRect:{2}, TrimRect:{3}, BorderRect:{4},}}", Name, PackName, PixelRect,
                  TrimRect, BorderRect);
}

}  // namespace SpriteAtlas

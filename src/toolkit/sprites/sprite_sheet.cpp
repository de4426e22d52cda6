/*
 * Keeps a list of sprites and a map from their names in step. A full update first drops null
 * entries, then rebuilds the map and removes sprites the map refused, and reports whether the list
 * changed.
 */
#include "toolkit/sprites/sprite_sheet.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

bool SpriteSheet::ForceUpdateAll() {
    const bool hadMissing = RemoveMissingSprites();
    // ResetMap stands first because the short circuit would otherwise skip it whenever something
    // was missing.
    return ResetMap(true) || hadMissing;
}

bool SpriteSheet::RemoveMissingSprites() {
    return std::erase_if(sprites_, [](const auto& sprite) { return !sprite; }) > 0;
}

bool SpriteSheet::ResetMap(bool removeExceptSprites) {
    spriteMap_.clear();

    SpriteList refused;
    for (const auto& sprite : sprites_) {
        // Refused sprites are gathered and erased afterwards, since erasing here would invalidate
        // the loop's iterators. Without removeExceptSprites they stay in the list but not in the
        // map.
        if (sprite && !AddToMap(sprite) && removeExceptSprites) refused.push_back(sprite);
    }

    for (const auto& sprite : refused) sprites_.erase(std::ranges::find(sprites_, sprite));
    return !refused.empty();
}

bool SpriteSheet::AddToMap(const Shared<Sprite>& sprite) {
    try {
        // emplace keeps the existing entry, so the first sprite of a name wins.
        if (spriteMap_.emplace(sprite->Name(), sprite).second) return true;
        Log::Warning(Format("SPRITE_SHEET_UPDATE_FAILED:DUPLICATED_KEY:{0}, EXCEPT:\n{1}", sprite->Name(),
                            "The sheet already has a sprite of this name."));
    } catch (const std::exception& error) {
        Log::Warning(Format("SPRITE_SHEET_UPDATE_FAILED:KEY:{0}, EXCEPT:\n{1}", sprite->Name(), error));
    }
    return false;
}

std::vector<int> SpriteSheet::GetMissingSpriteIndexes() const {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(sprites_); ++i) {
        if (!sprites_[i]) indexes.push_back(i);
    }
    return indexes;
}

SpriteSheet::SpriteList SpriteSheet::IndexesToSprites(std::span<const int> indexes) const {
    SpriteList picked;
    // An index out of range throws; a null entry is passed on.
    for (const int index : indexes) picked.push_back(sprites_.at(index));
    return picked;
}

}  // namespace Ext::Quelt3D::UI

#include "toolkit/sprites/sprites_component.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

SpritesComponent::~SpritesComponent() {
    // A list on a node that never became active gets no WhenDestroyed.
    Release(std::move(runtimeCaches_));
}

SpritesComponent& SpritesComponent::With(std::string_view prefix, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        sprites.push_back(name.empty() ? nullptr : SpriteCache::Load(std::string(prefix).append(name)));
    }
    RebuildCaches();
    return *this;
}

SpritesComponent& SpritesComponent::WithNumbered(std::string_view pathFormat, int count, int first) {
    for (int i = 0; i < count; ++i) sprites.push_back(SpriteCache::Load(Format(pathFormat, first + i)));
    RebuildCaches();
    return *this;
}

SpritesComponent& SpritesComponent::WithSprites(const std::vector<Shared<Sprite>>& more) {
    for (const auto& sprite : more) sprites.push_back(sprite ? MakeShared<SpriteCache>(sprite) : nullptr);
    RebuildCaches();
    return *this;
}

Shared<SpriteCache> SpritesComponent::Item(int index) const {
    return index >= 0 && index < Count() ? sprites[index] : nullptr;
}

Shared<Sprite> SpritesComponent::SpriteAt(int index) const {
    const auto entry = Item(index);
    return entry ? entry->GetSprite() : nullptr;
}

Shared<SpriteRuntimeCache> SpritesComponent::GetRuntimeCache(int index) const {
    const bool listed = index >= 0 && index < Count() && index < std::ssize(runtimeCaches_);
    return listed ? runtimeCaches_[index].cache : nullptr;
}

int SpritesComponent::FindIndex(const Shared<Sprite>& sprite) const {
    for (int i = 0; sprite && i < Count(); ++i) {
        if (sprites[i] && sprites[i]->GetSprite() == sprite) return i;
    }
    return -1;
}

int SpritesComponent::FindIndex(const Shared<SpriteCache>& spriteCache) const {
    const auto found = std::ranges::find(sprites, spriteCache);
    return spriteCache && found != sprites.end() ? static_cast<int>(found - sprites.begin()) : -1;
}

void SpritesComponent::Rebuild(Entries newArray) {
    if (newArray == sprites) return;
    sprites = std::move(newArray);
    RebuildCaches();
}

void SpritesComponent::RebuildCaches() {
    auto previous = std::exchange(runtimeCaches_, {});
    for (int i = 0; i < Count(); ++i) {
        const Shared<Sprite> sprite = SpriteAt(i);
        runtimeCaches_.push_back({sprite, SpriteRuntimeCache::Regist(sprite)});
    }
    Release(std::move(previous));
    onRebuildCaches(true);
}

void SpritesComponent::ResetPixelOffset() {
    for (int i = 0; i < Count(); ++i) {
        if (const auto sprite = SpriteAt(i)) sprites[i]->Assign(sprite, UsePixelOffset() ? GetPixelOffset(i) : Rect{});
    }
}

void SpritesComponent::WhenDestroyed() {
    Release(std::exchange(runtimeCaches_, {}));
    onRebuildCaches(false);
}

void SpritesComponent::Release(std::vector<Registration> registrations) {
    for (const Registration& registration : registrations) SpriteRuntimeCache::Unregist(registration.sprite);
}

}  // namespace Ext::Quelt3D::UI

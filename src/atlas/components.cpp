#include "atlas/components.h"

#include "atlas/object.h"

namespace SpriteAtlas {

// These records are read from the file as they lie in memory.
static_assert(sizeof(Vector) == 8 && sizeof(Effect) == 12 && sizeof(Sprite) == 20);
static_assert(sizeof(Rect) == 16 && sizeof(RectI) == 16 && sizeof(AddBound) == 16);

const Data::SpriteResource* SpriteComponent::SpriteResource() const {
    const Data* data = IsOpened() ? GetObject()->SAD() : nullptr;
    if (!data || !data->SpriteResources) return nullptr;

    const int index = ResourceIndex();
    return index >= 0 && index < std::ssize(*data->SpriteResources) ? &(*data->SpriteResources)[index] : nullptr;
}

}  // namespace SpriteAtlas

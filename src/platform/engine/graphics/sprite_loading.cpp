// The built-in pictures: Sprite::Load and Sprite::ReleaseUnused.

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/graphics/atlas.h"
#include "platform/engine/graphics/sprite.h"
#include "platform/engine/scene/resources.h"

namespace Engine {
namespace {

/// The content tool renders pictures at two pixels to a design unit.
constexpr float BUILT_IN_DENSITY = 2;

auto& Loaded() {
    // The map's own reference counts as one holder, which ReleaseUnused relies on. std::less<>
    // finds a string_view without building a string.
    static std::map<std::string, Shared<Sprite>, std::less<>> loaded;
    return loaded;
}

Vec4 ReadBorder(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // No file, or a file without the key, means a border of zeros; malformed JSON throws.
    if (!stream) return {};

    const auto border = nlohmann::json::parse(stream).value("border", std::array<float, 4>{});
    return {border[0], border[1], border[2], border[3]};
}

}  // namespace

Shared<Sprite> Sprite::Load(std::string_view path) {
    if (const auto found = Loaded().find(path); found != Loaded().end()) return found->second;

    const std::filesystem::path stem = Resources::Folder() / path;
    const Shared<Texture> texture = Texture::ReadFile(stem.string() + ".png");
    // A failure is not remembered, so the next call looks for the file again.
    if (!texture) return nullptr;

    // A static's initialiser runs once, so the listener is added once, with the first picture that
    // is read.
    [[maybe_unused]] static const bool listening = (Resources::OnReleaseUnused().Add(&ReleaseUnused), true);

    const Vec4 border = ReadBorder(stem.string() + ".json");
    Shared<Sprite> sprite;
    if (Atlas::Suits(texture->Width(), texture->Height())) {
        auto slot = Atlas::Instance().Add(texture->Width(), texture->Height(), texture->Pixels());
        // The sprite shows the atlas page from here on and holds the slot, not the texture read
        // above.
        sprite = MakeShared<Sprite>(slot->page, slot->area, Vec2(0.5f), border, BUILT_IN_DENSITY);
        sprite->slot_ = std::move(slot);
    } else {
        texture->SetName(stem.filename());
        sprite =
            MakeShared<Sprite>(texture, Rect::FromCorners({}, texture->Size()), Vec2(0.5f), border, BUILT_IN_DENSITY);
    }

    sprite->SetName(stem.filename());
    return Loaded().emplace(path, std::move(sprite)).first->second;
}

void Sprite::ReleaseUnused() {
    // A count of 1 is the map alone. Erasing comes first, since the sprites must give up their
    // slots before a page can be empty.
    std::erase_if(Loaded(), [](const auto& entry) { return entry.second.use_count() == 1; });
    Atlas::Instance().ReleaseEmptyPages();
    Texture::ReleaseIdle();
}

}  // namespace Engine

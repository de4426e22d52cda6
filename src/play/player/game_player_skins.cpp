/*
 * Fills and switches the sprite packs that hold the play's skins. RebuildPack writes pictures
 * brought by the caller into one pack, RebuildFromSelfPack copies the texture of another pack, and
 * ApplyPack gives the regions of the chosen pack to the images of the background. They reach a
 * pack through GetPack, so an index out of range ends in false.
 */
#include <array>

#include "play/player/game_player.h"
#include "play/player/skin_region.h"
#include "play/views/game_background.h"
#include "toolkit/sprites/custom_sprite_pack.h"

namespace Program::View::Content::Ingame::Play {

using Engine::Ref;
using Ext::Quelt3D::UI::CustomSpritePack;

namespace {

/// False when the pack has no such region.
bool Lay(CustomSpritePack& pack, SkinRegion region, const std::vector<Ref<Engine::RawImage>>& images) {
    const auto sprite = pack.Item(region);
    if (!sprite) return false;

    for (const auto& image : images) pack.SetTextureOnly(image, sprite);
    return true;
}

}  // namespace

Ref<CustomSpritePack> GamePlayer::GetPack(int32_t index) const {
    return index >= 0 && index < PackCapacity() ? packs[index] : nullptr;
}

bool GamePlayer::RebuildPack(int32_t index, TexturePtr background, TexturePtr trackTexture, TexturePtr trackEffect) {
    const Ref<CustomSpritePack> pack = GetPack(index);
    if (!pack) return false;

    // The blank picture is the player's own, so a caller brings three of the four.
    const std::array<CustomSpritePack::ReplaceData, 4> pictures{{
        {SKIN_BACKGROUND, std::move(background)},
        {SKIN_BLANK, packTextureBlank},
        {SKIN_TRACK, std::move(trackTexture)},
        {SKIN_TRACK_EFFECT, std::move(trackEffect)},
    }};
    return pack->Replace(pictures);
}

bool GamePlayer::RebuildFromSelfPack(int32_t index, int32_t sourceIndex) {
    const Ref<CustomSpritePack> pack = GetPack(index), source = GetPack(sourceIndex);
    // A pack is not copied onto itself; that case and a missing pack leave both textures as they
    // were.
    if (index == sourceIndex || !pack || !source) return false;

    pack->ReplaceAll(source->GetTexture(), 0, 0);
    return true;
}

bool GamePlayer::ApplyPack(int32_t index, bool force) {
    if (index == currentPack && !force) return true;

    currentPack = index;
    const Ref<CustomSpritePack> pack = GetPack(index);
    if (!pack) return false;

    // The chain stops at the first region that the pack lacks: without SKIN_TRACK the background
    // and blanks are already laid, but the side and notch are not.
    return Lay(*pack, SKIN_BACKGROUND, bg->GetImages()) && Lay(*pack, SKIN_BLANK, bg->GetBlanks()) &&
           Lay(*pack, SKIN_TRACK, {bg->GetFloor()}) && Lay(*pack, SKIN_TRACK_EFFECT, bg->GetFloorEffectImages()) &&
           Lay(*pack, SKIN_SIDE, bg->GetFloorWideSideImages()) && Lay(*pack, SKIN_NOTCH, {bg->GetFloorNotchBottom()});
}

}  // namespace Program::View::Content::Ingame::Play

#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/raw_image.h"
#include "platform/engine/graphics/scenery.h"
#include "play/player/game_player.h"
#include "play/player/skin_region.h"
#include "play/views/game_background.h"
#include "scenes/kit/palette.h"
#include "scenes/play/field_parts.h"
#include "scenes/play/wide_glow.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/sprites/custom_sprite_pack.h"

namespace Program::Field {

using namespace Engine;
using Ext::Quelt3D::Easing;
using Ext::Quelt3D::UI::CustomSpritePack;
using Ext::Quelt3D::UI::Keyframes;

namespace {

/// One for each piano of a play.
constexpr int SKIN_COUNT = 2;
constexpr int BLANK_SIDE = 8;

/// The depth at which the floor comes out of the dark.
constexpr float FLOOR_FAR_DEPTH = 0.12f;

/// A skin's glow lies over this many lanes at either side.
constexpr int GLOWING_LANES = 2;

/// Lays a picture of the lanes, drawn as seen from above, over their fan. The mesh has a column for each lane, so that
/// the lines between the lanes stay straight.
class FloorImage : public RawImage {
public:
    int lanesFromEdge = LANE_COUNT;  ///< Lanes further in are left out.

protected:
    void BuildMesh(Mesh& mesh) override {
        for (int row = 0; row < ROWS; ++row) {
            for (int lane = 0; lane < LANE_COUNT; ++lane) {
                if (std::min(lane, LANE_COUNT - 1 - lane) >= lanesFromEdge) continue;

                const std::array corners{Corner(lane, row), Corner(lane, row + 1), Corner(lane + 1, row + 1),
                                         Corner(lane + 1, row)};
                mesh.AddQuad(corners);
            }
        }
    }

private:
    static constexpr int ROWS = 8;

    /// Counted from the left end of the judgement line.
    MeshVertex Corner(int column, int row) const {
        const Vec2 share(static_cast<float>(column) / LANE_COUNT, static_cast<float>(row) / ROWS);
        const float depth = Lerp(1.0f, FLOOR_FAR_DEPTH, share.y);
        const Vec2 position(Lerp(-HALF_WIDTH, HALF_WIDTH, share.x) * depth, Lerp(APEX_Y, LINE_Y, depth));
        return {Vec3(position, 0), GetColor(), Vec4(UvArea().Min() + UvArea().Size() * share, 0, 0), {}};
    }
};

/// The regions have the sizes in which skins are published. Only the first pack starts with a skin.
CustomSpritePack& AddSkinPack(Builder node, bool withSkin) {
    const auto skin = [withSkin](std::string_view path) { return withSkin ? path : std::string_view(); };
    const Rect inset{1, 1, 1, 1};

    return node.Add<CustomSpritePack>()
        .WithTexture(1420, 1572)
        .WithRegion("background", {0, 0, 1420, 800}, skin("Pictures/play/skin/back"), inset)
        .WithRegion("blank", {1060, 1064, BLANK_SIDE, BLANK_SIDE}, {}, inset)
        .WithRegion("track", {0, 804, 1056, 768}, skin("Pictures/play/skin/track"), {0, 1, 0, 1})
        .WithRegion("glow", {1060, 804, 352, 256}, skin("Pictures/play/skin/glow"), inset)
        .WithRegion("side", {1072, 1064, 16, 96}, "Pictures/play/case", inset)
        .WithRegion("notch", {1092, 1064, 16, 96}, "Pictures/play/case", inset);
}

template <class Kind = RawImage>
Ref<Kind> AddSkinImage(Builder node, CustomSpritePack& skin, Play::SkinRegion region) {
    const Ref<Kind> image = node.Add<Kind>();
    skin.SetTexture(image, skin.Item(region));
    return image;
}

Builder AsScenery(Builder node) {
    node.Add<Scenery>();
    return node;
}

/// Over the far end of the lanes.
Builder PlaceStageLight(Builder node) {
    return node.Bottom(APEX_Y - 290).Size(760, 440);
}

/// The stage light swells once in four beats.
void BuildSwell(Builder node, Play::GameBackground& background) {
    Graphic& light = AddWideGlow(node, Kit::BRASS.WithAlpha(0));
    background.screen =
        Keyframes(node).Alpha(light, {{0, 0, Easing::SineEaseInOut}, {1, 0.07f, Easing::SineEaseInOut}, {2, 0}}).Loop();
}

void BuildWarning(Builder node, Play::GameBackground& background) {
    auto& veil = node.Fill().Add<Image>();
    veil.SetSprite(Sprite::Load("Pictures/play/vignette"));
    veil.SetColor(Kit::FELT.WithAlpha(0));

    background.dangerAnim =
        Keyframes(node)
            .Alpha(veil, {{0, 0.7f, Easing::SineEaseInOut}, {0.6f, 0.25f, Easing::SineEaseInOut}, {1.2f, 0.7f}})
            .Loop();
    background.missEffect = node;
}

}  // namespace

void BuildSkins(Builder node, Play::GamePlayer& player) {
    for (int index = 0; index < SKIN_COUNT; ++index) {
        player.packs.push_back(AddSkinPack(node.Child(std::to_string(index)), index == 0));
    }
    player.packTextureBlank = MakeShared<Texture>(BLANK_SIDE, BLANK_SIDE);
    player.currentPack = 0;
}

Play::GameBackground& BuildBackground(Builder node, CustomSpritePack& skin) {
    auto& background = node.Add<Play::GameBackground>();
    background.images = {AddSkinImage(AsScenery(node.Child("Hall").Fill()), skin, Play::SKIN_BACKGROUND)};
    AddWideGlow(AsScenery(PlaceStageLight(node.Child("Light"))), Kit::BRASS.WithAlpha(0.1f));
    background.floor = AddSkinImage<FloorImage>(AsScenery(Layer(node, "Floor")), skin, Play::SKIN_TRACK);
    BuildSwell(PlaceStageLight(node.Child("Swell")), background);

    const Builder glowNode = Layer(node, "FloorGlow");
    const Ref<FloorImage> glow = AddSkinImage<FloorImage>(glowNode, skin, Play::SKIN_TRACK_EFFECT);
    glow->lanesFromEdge = GLOWING_LANES;
    glow->SetColor(Color::White().WithAlpha(0.3f));
    background.floorEffectImages = {glow};
    background.floorFXAnim = Keyframes(glowNode).Alpha(glow, {{0, 0.7f, Easing::QuadEaseOut}, {1, 0.3f}});

    BuildWarning(node.Child("Warning"), background);
    return background;
}

void BuildPianoCase(Builder layer, Play::GameBackground& background, CustomSpritePack& skin) {
    for (const float side : {-1.0f, 1.0f}) {
        const Builder cheek = layer.Child(side < 0 ? "Left" : "Right").Bottom().Size(BEYOND_SCREEN, LINE_Y);
        cheek.CentreX(side * (HALF_WIDTH + BEYOND_SCREEN / 2));
        background.floorWideSides.push_back(AddSkinImage(cheek, skin, Play::SKIN_SIDE));
    }

    // It shows between the keys and under their rounded fronts.
    const Builder bed = layer.Child("Bed").Bottom().Size(2 * HALF_WIDTH, LINE_Y);
    background.floorNotchBottom = AddSkinImage(bed, skin, Play::SKIN_NOTCH);
}

}  // namespace Program::Field

/*
 * Builds the life display, the stars and the item labels at the left of the heads-up display.
 * BuildLife lays an energy bar and a grid of lives in the same node, of which only the bar starts
 * active. BuildStars and BuildItems repeat one small builder for each star or item. The animations
 * are only prepared here and handed over through GameUI, together with the gauges and statuses
 * that they belong to.
 */
#include "play/hud/game_star.h"
#include "play/hud/no_miss_gauge.h"
#include "scenes/play/hud/hud_parts.h"
#include "toolkit/animation/normalized_action.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/graphics/gauge.h"
#include "toolkit/sprites/sprite_animated_gauge.h"
#include "toolkit/sprites/sprite_animation.h"

namespace Program::Hud {
namespace {

constexpr int ENERGY_FRAMES = 4;
constexpr int LIVES = 20;  ///< A stage's miss limit is held to this.
// Ten icons of 26 fill the 260 that BuildHud gives the life display.
constexpr int LIVES_TO_A_ROW = 10;
constexpr int STARS = 5;
constexpr float ICON = 26;

/// A bar whose gloss dies away over its frames.
SpriteAnimatedGauge& EnergyBar(Builder node, std::string_view frames) {
    auto& bar = node.Add<SpriteAnimatedGauge>();
    bar.WithNumbered(frames, ENERGY_FRAMES);
    bar.animationCount = ENERGY_FRAMES;

    bar.gauge = node.Add<Gauge>();
    bar.gauge->SetCaches(bar);
    // The bar rests on its last frame, where the gloss has died away.
    bar.gauge->SetSprite(bar.SpriteAt(ENERGY_FRAMES - 1));
    bar.gauge->alwaysShowTailEnd = true;
    bar.gauge->tailOffsetMin = bar.gauge->tailOffsetMax = 4;
    return bar;
}

void BuildEnergyTail(Builder node, GameUI& ui) {
    const Builder halo = node.Child("Halo").Size(40, 40);
    Engine::Image& light = Light(halo, "hud/glow", IVORY.WithAlpha(0.3f));
    Plate(node.Child("Bead").Size(10, 10), IVORY, Engine::Shape::ROUND);

    ui.energyTail = node;
    ui.energyGauge->gaugeTail = SharedStatus::Of(node);
    // The alpha keys take over from the 0.3 with which the halo was made: it starts at 0.55 and
    // sinks to 0.2 while it shrinks.
    ui.energyTailAnim =
        Keyframes(node).Scale(halo, {{0, 1.1f, Easing::QuadEaseOut}, {1, 0.7f}}).Alpha(light, {{0, 0.55f}, {1, 0.2f}});
}

/// What an energy item adds lies, in brass, over the ordinary life, and is used up first.
void BuildEnergy(Builder node, GameUI& ui) {
    Plate(node, LINE, Engine::Shape::ROUND);
    ui.energy = SharedStatus::Of(node);

    const Builder bars = node.Child("Gauge").Fill();
    auto& gauge = bars.Add<Unit::EnergyGauge>();
    gauge.gauge = EnergyBar(bars.Child("Main").Fill(), "Pictures/hud/energy/life{0}");
    gauge.additionalGauges = {EnergyBar(bars.Child("Bonus").Fill(), "Pictures/hud/energy/bonus{0}")};
    // The bonus bar starts empty, so the ordinary life beneath it shows until an item adds
    // something.
    gauge.additionalGauges[0]->SetFillAmount(0);
    gauge.normalAnim = {.start = 0, .count = ENERGY_FRAMES, .speed = 0.25f, .loop = true};
    // Stays on frames 0 and 1 and so leaves out the later ones, in which the gloss is fading.
    gauge.feverAnim = {.start = 0, .count = 2, .speed = 0.1f, .loop = true};
    gauge.fillFactor = bars.Add<NormalizedAction>();
    gauge.fillFactor->status = {{0.35f, Easing::QuadEaseOut}, {0.2f, Easing::QuadEaseOut}};
    for (const auto& state : gauge.fillFactor->status) state.interpolator.Apply();
    // BuildEnergyTail writes to ui.energyGauge, so this has to be set before the call below.
    ui.energyGauge = gauge;

    // 256 lies 4 inside the bar's width of 260, the same 4 as the tail offset in EnergyBar.
    BuildEnergyTail(bars.Child("Tail").Anchor(0, 0.5f).At(256, 0).Size(10, 10), ui);
}

void BuildLives(Builder node, GameUI& ui) {
    ui.noMissGauge = node.Add<Unit::NoMissGauge>();
    // Index 0 is the lost life and 1 the one still held; the icons below start with the picture of
    // the lost one.
    ui.noMissGauge->sprites = node.Add<SpritesComponent>().With("Pictures/hud/", {"life_lost", "life"});
    for (int i = 0; i < LIVES; ++i) {
        // Both operations are on whole numbers, which gives column and row. Life 13 is in column 3
        // of row 1, so at (78, 26) before the shift of 2 to the left.
        const Vec2 place = Vec2(i % LIVES_TO_A_ROW, i / LIVES_TO_A_ROW) * ICON;
        const Builder life = node.Child("Life" + std::to_string(i)).Left(place.x - 2).Top(place.y);
        ui.noMissGauge->elems.push_back(Picture(life, "hud/life_lost"));
    }
}

Unit::GameStar::Element BuildStar(Builder node, SpritesComponent& frames) {
    Unit::GameStar::Element star;
    star.bg = Picture(node, "hud/star_empty");

    const Builder fill = node.Child("Fill").Fill();
    star.fill = fill.Add<Gauge>();
    star.fill->SetSprite(LoadPicture("hud/star"));
    star.fill->SetColor(BRASS);
    star.fill->SetFillAmount(0);
    // The last key equals the first, so the loop has no jump.
    star.fillingAnim = Keyframes(fill).Alpha(star.fill, {{0, 0.8f}, {0.6f, 0.5f}, {1.2f, 0.8f}}).Loop();

    const Builder effect = node.Child("Effect");
    Engine::Image& shine = Picture(effect, "hud/star_full");
    const Builder halo = effect.Child("Halo").Size(64, 64);
    star.effSprites = frames;
    // The effect drops from double size to its own in 0.4 seconds. It shows frame 0, the plain
    // star, and changes to the full one at 0.12, while the halo, invisible until then, flares up
    // and fades by 0.7.
    star.effAnim = Keyframes(effect)
                       .Scale(effect, {{0, 2, Easing::BackEaseOut}, {0.4f, 1}})
                       .Sprite(effect.Add<SpriteAnimation>().Showing(frames, shine), {{0, 0}, {0.12f, 1}})
                       .Alpha(Light(halo, "hud/glow", BRASS.WithAlpha(0)), {{0, 1}, {0.7f, 0}});
    // Frame 1 is the full star, which `shine` already shows and with which the animation ends, so
    // the resting state agrees with both.
    effect.Ensure<SpriteAnimation>().currentIndex = 1;
    HiddenAway(effect);
    star.eff = effect;
    return star;
}

/// "−2" drifts down from the label when two are used.
void BuildConsume(Builder node, Unit::GameItemLabel& item, const Digits& digits) {
    Engine::Image& minus = digits.Mark(node.Child("Minus").CentreX(-6), "minus", WARNING);

    const Builder count = node.Child("Count").CentreX(6);
    Engine::Image& figure = digits.Mark(count, "0", WARNING);
    // One picture for each amount from 0 to MAX_CONSUME, so that the index is the amount. The path
    // names the small digits outright, so `digits` must be the small set too, or the minus would
    // not match the figure.
    count.Add<SpritesComponent>().WithNumbered("Pictures/digit/small/{0}", Unit::GameItemLabel::MAX_CONSUME + 1);
    item.consumeImage = count.Add<IndexedImage>();

    // Shared by the minus and the figure, so that they go together; both are gone at 0.8, just as
    // the drift ends.
    const Keyframes::Keys fade{{0, 1}, {0.45f, 1}, {0.8f, 0}};
    item.consume =
        Keyframes(node).Y(node, {{0, -22, Easing::QuadEaseOut}, {0.8f, -38}}).Alpha(minus, fade).Alpha(figure, fade);
}

Unit::GameItemLabel& BuildItem(Builder node, const Digits& digits) {
    auto& item = node.Size(96, 30).Inactive().Add<Unit::GameItemLabel>();
    Plate(node, Color::White(), Engine::Shape::ROUND).SetFill(INK.WithAlpha(0.5f)).SetOutline(LINE, HAIRLINE);

    RectBox& row = Boxes::Row(node.Child("Label").Fill(), Align::Center);
    item.rect = row;

    const Builder icon = Boxes::Element(row, "Icon");
    Picture(icon, "hud/item_energy");
    // Index 0 is energy and 1 the shield. The picture, the list and the IndexedImage sit on one
    // node.
    icon.Add<SpritesComponent>().With("Pictures/hud/", {"item_energy", "item_shield"});
    item.image = icon.Add<IndexedImage>();

    Boxes::Element(row, "Gap").Size(4, 24);
    item.number = digits.Number(Boxes::Element(row, "Amount").Height(24), {.digits = 3, .color = IVORY});
    item.number->autoFit = true;

    const Builder percent = Boxes::Element(row, "Percent");
    digits.Mark(percent, "percent");
    // A status of its own, so that the sign can be shown or hidden apart from the amount.
    item.percent = SharedStatus::Of(percent);

    BuildConsume(node.Child("Consume").Size(24, 24), item, digits);
    return item;
}

}  // namespace

void BuildLife(Builder node, GameUI& ui) {
    ui.life = SharedStatus::Of(node);
    BuildEnergy(node.Child("Energy").FillX().Height(10), ui);
    // The grid lies in the same node as the energy bar and starts inactive, so that they do not
    // cover each other.
    BuildLives(node.Child("Lives").Fill().Inactive(), ui);
}

void BuildStars(Builder node, GameUI& ui) {
    ui.star = node.Add<Unit::GameStar>();
    ui.star->bgSprite = SpriteCache::Load("Pictures/hud/star_empty");

    // One list serves all the stars. Its order matters: the effect in BuildStar counts on the
    // plain star at 0 and the full one at 1.
    auto& frames = node.Add<SpritesComponent>().With("Pictures/hud/", {"star", "star_full"});
    for (int i = 0; i < STARS; ++i) {
        ui.star->elems.push_back(
            BuildStar(node.Child("Star" + std::to_string(i)).Left(ICON * static_cast<float>(i)), frames));
    }
}

void BuildItems(Builder node, GameUI& ui, const Digits& digits) {
    RectBox& row = Boxes::Row(node, Align::LeftOrBottom, 8);
    ui.itemRectBox = row;
    ui.item1 = BuildItem(Boxes::Element(row, "Item1"), digits);
    ui.item2 = BuildItem(Boxes::Element(row, "Item2"), digits);
    // Both labels start switched off, so the row is empty until an item is in use.
    row.SetElemStateAll(false);
}

}  // namespace Program::Hud

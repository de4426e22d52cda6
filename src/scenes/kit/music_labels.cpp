/*
 * Builds the labels for music and wires them to their screen components. The label builders create
 * child nodes, draw them with the kit's widgets and store the results in the component that they
 * return. Larger labels are put together from smaller ones: the header and the portrait share the
 * medallion, and the profile wraps a portrait. Several sizes are worked out from the node while
 * building, so a node must be sized before it is passed in.
 */
#include "scenes/kit/music_labels.h"

#include <array>

#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/press_light.h"
#include "scenes/kit/stacks.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "toolkit/sprites/sprites_component.h"

namespace Kit {

namespace UI = Ext::Quelt3D::UI;

using Engine::Shape;
using Ext::Quelt3D::SharedStatus;

namespace {

/// The three of Star::State, then those that only tiers use.
enum StarColor { LOCKED, EMPTY, FILLED, BRIGHT, WHITE };
// In the order of StarColor: BRIGHT is 3 and so takes BRASS_LIGHT. A colour added to one must be
// added to the other at the same place.
const std::array STAR_COLORS{LINE.WithAlpha(0.45f), LINE, BRASS, BRASS_LIGHT, IVORY};

// Colours all the targets by one index in the order of DiffType, so 2 turns them TECHNICAL.
UI::IndexedColor& DifficultyColors(Builder node, std::vector<Ref<Engine::Graphic>> targets) {
    return node.Add<UI::IndexedColor>().With(std::move(targets), {DIFFICULTIES.begin(), DIFFICULTIES.end()});
}

Common::Star& BuildStar(Builder node, float size, Ref<UI::SpritesComponent> sprites) {
    auto& star = node.Add<Common::Star>();

    // Starts inactive, so a star does not glow until its `fx` is switched on.
    const Builder glow = node.Child("Glow").Size(size * 0.7f, size * 0.7f).Inactive();
    Glow(glow, BRASS.WithAlpha(0.22f), size * 0.7f);
    star.fx = glow;

    const Builder shape = node.Child("Shape").Fill();
    star.color =
        node.Add<UI::IndexedColor>().With({Icon(shape, "star", LINE)}, {STAR_COLORS.begin(), STAR_COLORS.end()});
    star.image = shape.Add<UI::IndexedImage>();
    star.image->sprites = sprites;
    return star;
}

Common::PlayCategoryButton& BuildCategory(Builder node, const Category& category) {
    auto& button = node.Add<Common::PlayCategoryButton>();
    const TabParts tab = Tab(node, category.text, category.accent);
    AsCommon(tab);
    button.indexableActivates.push_back(tab.state);

    // The selected tab cannot be pressed either, so the lock dims a tab and the button's state does not.
    const Ref group = std::exchange(node.Ensure<PressLight>().group, {});
    const Ref padlock = Icon(node.Child("Lock").Top(2).Size(15, 15), "lock", MUTED);
    padlock->SetEnabled(false);
    // The count of 2 turns indices other than 0 and 1 into -1, which looks locked like 0, since
    // the callable tests for exactly 1. The alpha group was taken out of PressLight above, which
    // is left with an empty one.
    button.indexableStates.push_back(Looks(node, 2, [group, padlock](int unlocked) {
        group->SetAlpha(unlocked == 1 ? 1 : 0.5f);
        padlock->SetEnabled(unlocked != 1);
    }));
    return button;
}

// The status is that of the picture's own node, a sibling of Blank, so hiding that node leaves the
// plain medallion in place.
void AddMedallion(Builder node, Common::ComposerInfo& info) {
    info.picture = Medallion(node);
    info.pictureStatus = SharedStatus::Of(Builder(info.picture->GetNode()));
}

void BuildPortrait(Builder node, Common::ComposerInfo& info) {
    constexpr float WORDS_HEIGHT = 128;

    // The picture is a square in what the words leave. At 300 x 320 it is min(320 - 128, 300) =
    // 192, so the name starts at 204, the years at 248 and the stat at 284. These heights are
    // fixed here and do not follow a later resize.
    const float side = std::min(node.GetRectTransform().Size().y - WORDS_HEIGHT, node.GetRectTransform().Size().x);
    AddMedallion(node.Child("Medallion").Top().Size(side, side), info);
    info.composerName = Label(node.Child("Composer").FillX().Top(side + 12), HEADING.Sized(32).Centred().Fitted());

    const Builder period = TextRow(node.Child("Period").FillX().Top(side + 56).Height(24), 12, 0.5f);
    info.age = Caption(period.Child("Years"));
    info.era = Label(period.Child("Era"), CAPTION.In(BRASS).Fitted());

    info.composerStat = ComposerStat(node.Child("Stat").FillX().Top(side + 92), 0.5f);
}

}  // namespace

// Built as EASY; the frame and the words then change colour together by one index.
Common::DifficultLabel& DifficultyPill(Builder node) {
    const BadgeParts badge = Badge(node, EASY);

    auto& label = node.Add<Common::DifficultLabel>();
    label.text = badge.label;
    label.color = DifficultyColors(node, {badge.frame, badge.label});
    return label;
}

Common::DifficultLabelTypeB& DifficultyRing(Builder node) {
    Shape& ring = Ring(DefaultSize(node, {40, 40}), EASY);
    // Read after DefaultSize has settled the height: at 40 units the number is sized 18.
    const float height = node.GetRectTransform().Size().y;

    auto& label = node.Add<Common::DifficultLabelTypeB>();
    label.text = Label(node.Child("Level").Fill(), NUMBER.Sized(height * 0.45f).Centred().In(EASY));
    label.color = DifficultyColors(node, {label.text});
    label.imageColor = DifficultyColors(node, {ring});
    return label;
}

Common::Stars& StarRow(Builder node, float size, int count) {
    // A fifth of a star lies between neighbours, with nothing after the last: five stars of 26
    // step by 31.2 and take 31.2 * 4 + 26 = 150.8.
    const float step = size * 1.2f;
    auto& row = node.Size(step * static_cast<float>(count - 1) + size, size).Add<Common::Stars>();
    // The row shares one set of pictures. Both entries name the same one, so the stars' states
    // differ by colour and glow, not by shape.
    auto& sprites = node.Add<UI::SpritesComponent>().With("Pictures/icon/", {"star", "star"});

    for (int index = 0; index < count; ++index) {
        const Builder star = node.Child("Star" + std::to_string(index)).Left(step * static_cast<float>(index));
        row.stars.push_back(BuildStar(star.Size(size, size), size, sprites));
    }
    return row;
}

Common::AchievableStar& StarTiers(Builder node) {
    auto& achievable = node.Add<Common::AchievableStar>();
    achievable.tiers = {{1, FILLED, false}, {1, BRIGHT, true}, {1, WHITE, true}};
    return achievable;
}

Common::PlayCategoryHolder& CategoryTabs(Builder node, const std::vector<Category>& categories, float tabWidth) {
    auto& holder =
        Row(node, 0).Size(tabWidth * static_cast<float>(categories.size()), TOUCH).Add<Common::PlayCategoryHolder>();
    for (const Category& category : categories) {
        holder.categories.push_back(BuildCategory(node.Child(category.name).Width(tabWidth), category));
    }
    return holder;
}

Common::PlayCategoryHolder& DifficultyTabs(Builder node, int count, float tabWidth) {
    // Names for the nodes, independent of the words that ToString gives. at() throws when `count`
    // is above four.
    constexpr std::array NAMES{"Easy", "Normal", "Technical", "Master"};

    std::vector<Category> categories;
    for (int index = 0; index < count; ++index) {
        const auto type = static_cast<Common::DifficultLabel::DiffType>(index);
        categories.push_back({NAMES.at(index), Common::DifficultLabel::ToString(type), DIFFICULTIES.at(index)});
    }
    return CategoryTabs(node, categories, tabWidth);
}

Engine::Image& Medallion(Builder node) {
    // Anchored by fractions, so the inset grows with the node: at 120 units it is 4.8 on each
    // side.
    const Builder blank =
        DefaultSize(node, {120, 120}).Child("Blank").Anchors({0.04f, 0.04f}, {0.96f, 0.96f}).Size(0, 0);
    blank.Add<Shape>().SetRadius(Shape::ROUND).SetFill(TOUR).SetOutline(BRASS, HAIRLINE);
    Icon(blank.Child("Note").Anchors({0.3f, 0.3f}, {0.7f, 0.7f}).Size(0, 0), "note");

    // It would show through a picture that fades.
    const Ref picture = PictureSlot(node.Child("Picture").Fill());
    // The blank comes back both while there is no sprite and while the picture is switched off.
    KeepUp(node, [picture, blank = Ref(blank.GetNode())] {
        blank->SetActive(!picture->GetSprite() || !picture->IsActiveAndEnabled());
    });
    return *picture;
}

Common::ComposerStatLabel& ComposerStat(Builder node, float along) {
    auto& label = TextRow(DefaultSize(node, {200, 32}), 10, along).Add<Common::ComposerStatLabel>();
    label.text = Label(node.Child("Text"), OVERLINE.Fitted());
    label.point = Label(node.Child("Point"), NUMBER.In(BRASS));
    return label;
}

Common::ComposerInfo& PieceHeader(Builder node) {
    auto& info = DefaultSize(node, {560, 128}).Ensure<Common::ComposerInfo>();
    // The medallion is a square as high as the node, so at 128 units the words begin at 152.
    const float side = node.GetRectTransform().Size().y;
    const float indent = side + 24;

    AddMedallion(node.Child("Medallion").Left().Size(side, side), info);
    info.composerName = Label(node.Child("Composer").FillX(indent).CentreY(40), OVERLINE.Fitted());
    info.title = Label(node.Child("Title").FillX(indent).CentreY(4), HEADING.Sized(44).Fitted(0.6f));
    info.difficult = DifficultyPill(node.Child("Difficulty").Left(indent).CentreY(-42));
    return info;
}

Common::ComposerInfo& ComposerPortrait(Builder node) {
    auto& info = DefaultSize(node, {300, 320}).Ensure<Common::ComposerInfo>();
    BuildPortrait(node, info);
    return info;
}

Common::ComposerDetailInfo& ComposerProfile(Builder node) {
    auto& info = DefaultSize(node, {820, 320}).Ensure<Common::ComposerDetailInfo>();
    // The portrait takes its size from this child, while its fields go into the profile's own
    // component. Its 280 units leave a gap of 40 before the entries at 320.
    BuildPortrait(node.Child("Portrait").Left().FillY().Width(280), info);

    const Builder entries = Paragraphs(node.Child("Entries").Fill(320, 0, 0, 0), 20);
    // `head` and `value` refer to fields of `info`, so one call both builds an entry and wires it.
    const auto entry = [&](const char* name, Ref<Engine::Text>& head, Ref<Engine::Text>& value, const TextLook& look) {
        const Builder lines = Paragraphs(entries.Child(name), 4);
        head = Overline(lines.Child("Head"));
        value = Label(lines.Child("Value"), look.Wrapped());
    };
    entry("From", info.fromHead, info.fromValue, BODY);
    entry("Active", info.activeHead, info.activeValue, BODY);
    entry("Biography", info.biographyHead, info.biographyValue, CAPTION.In(IVORY).Fitted(0.85f));
    return info;
}

Common::BgmInfoLabel& NowPlaying(Builder node, float along) {
    auto& label = DefaultSize(node, {420, TOUCH}).Add<Common::BgmInfoLabel>();
    const Builder row = TextRow(node.Child("Row").Fill(12, 0, 12, 0), 6, along);

    const Ref note = Icon(Square(row.Child("Note"), 20), "note", BRASS);
    label.composerName = Label(row.Child("Composer"), CAPTION.Fitted());
    label.title = Label(row.Child("Title"), NAME.Sized(22).Fitted());
    label.button = Pressable(node);

    // Hides the note while the title is empty, so that a label with nothing to name does not show
    // a lone icon.
    KeepUp(node, [note, title = label.title] { note->SetEnabled(!title->GetText().empty()); });
    return label;
}

Common::TourPackInfo& PackCover(Builder node, float side) {
    // A downloaded cover takes its own size, so it is fitted by scale.
    constexpr float COVER_SIDE = 320;

    auto& info = node.Size(side, side).Add<Common::TourPackInfo>();
    // The corner shrinks with the cover: 24 at 320 units, 12 at 160.
    Panel(node.Child("Blank").Fill(2), 24 * side / COVER_SIDE);
    info.packImage = PictureSlot(node.Child("Cover").Size(COVER_SIDE, COVER_SIDE).Scale(side / COVER_SIDE));
    info.packImageCache = node.Add<UI::SpritesComponent>().With("Pictures/tour/", {"first_recital"});

    const Builder extra = SolidBadge(node.Child("Extra").Left(12).Top(12).Inactive(), BRASS, "Extra").node;
    info.tourPackTypeInfoLabel = node.Add<Common::TourPackTypeInfoLabel>();
    // Index 0 stands for no badge and 1 for Extra. Nothing is applied before the first index,
    // which is why the badge is built inactive.
    info.tourPackTypeInfoLabel->packTypeIndexableComponent.push_back(OneOf(node, {nullptr, extra}));
    return info;
}

}  // namespace Kit

/*
 * Builds the six reward popups and registers each under its path. Each one starts from the common
 * frame, adds its own picture or figures, and leaves references to them in the popup, which fills
 * them in later. The popups for amounts, patterns, pianos and memberships stamp their picture
 * through Spotlight and let the words arrive in the same opening clip, while the bonus popup adds
 * nothing to that clip. The plain and the increased amount share one builder.
 */
#include "scenes/reward/reward_templates.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/result/celebration.h"
#include "scenes/result/result_widgets.h"
#include "scenes/reward/reward_frame.h"
#include "screens/reward/reward_bonus_popup.h"
#include "screens/reward/reward_pattern_popup.h"
#include "screens/reward/reward_piano_popup.h"
#include "screens/reward/reward_popup.h"
#include "screens/reward/reward_subscribe_popup.h"
#include "toolkit/animation/animation_controller.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/layout/boxes.h"
#include "toolkit/tasks/progress_timer.h"

namespace Program {

using namespace Kit;
using namespace View::Pop::Content;
using Celebration::Arrive;
using View::Content::PianoInventory::AchievementGauge;
using View::Content::PianoInventory::PianoOptionLabel;
namespace UI = Ext::Quelt3D::UI;

namespace {

constexpr Vec2 AMOUNT_PANEL{600, 512};
constexpr float COMMENTS_HEIGHT = 72;
constexpr int PIANO_OPTIONS = 3;
/// As in the shop's pictures of the memberships.
constexpr std::array GRADE_HUES{TOUR, COLLECTION, Color::Hex(0x44326e)};

Builder Line(Builder panel, const char* name, float top, float height) {
    return panel.Child(name).FillX(REWARD_PADDING, REWARD_PADDING).Top(top).Height(height);
}

void BuildTip(Builder panel, RewardBasePopup& popup) {
    const Builder tip = panel.Child("Tip").FillX(REWARD_PADDING, REWARD_PADDING).Bottom(104).Height(24);
    popup.tipRectBox = UI::Boxes::Row(tip, UI::AlignedBox::ALIGN::Center, 0);
    popup.tipText = Label(tip.Child("Text").Fill(), CAPTION.Centred().Fitted());
}

/// Leaves room above OK only for a reward that has bonuses to name.
void FitToComments(Builder panel, Ref<RewardPopup> popup) {
    // Parameters that are absent count as no comments, and the height is then 512, otherwise 512 +
    // 72 = 584. The size is set only when it differs, so a repeated run leaves a fitting panel
    // alone. The popup is captured as a copied Ref, because the callback outlives this call.
    KeepUp(panel, [popup] {
        const auto params = popup->GetParam<RewardPopup::Params>();
        const bool hasComments = params && !params->additionalCommentViewDatas.empty();
        const Vec2 size{AMOUNT_PANEL.x, AMOUNT_PANEL.y + (hasComments ? COMMENTS_HEIGHT : 0)};

        auto& base = Builder(*popup->contentsBase).GetRectTransform();
        if (base.Size() != size) base.SetSize(size);
    });
}

Builder BuildAmount(Builder root, RewardPopup& popup) {
    const auto [panel, opening] = BuildRewardFrame(root, popup, AMOUNT_PANEL);
    FitToComments(panel, popup);
    // The item goes into the child that Spotlight stamps, so it comes down with it, while the rays
    // and sparks stay with the place around it.
    popup.reward =
        RewardPicture(Spotlight(panel.Child("Reward").Top(176).Size(136, 136), opening).Child("Item").Fill());

    const Builder amount = Line(panel, "Amount", 328, 64);
    popup.iconLabel = amount.Add<Common::IconLabel>();
    popup.iconLabel->text = Label(amount.Child("Text").Fill(), FIGURE.Centred().Fitted().In(BRASS_LIGHT));
    Arrive(opening, amount, 0.25f);

    popup.player = RisingComments(panel.Child("Comments").Top(452));
    popup.skipButton = SkipButton(panel.Child("Skip").Right(24).Bottom(32));

    auto& controller = panel.Add<Ext::Quelt3D::AnimationController>();
    // Opening has already put a player on the panel, and Ensure takes that one, so the controller
    // works on the player that holds the opening clip.
    controller.anim = panel.Ensure<Engine::ClipPlayer>();
    popup.animCtrl = controller;
    // The stamp runs from 0.12 to 0.42 seconds, so the event at 0.45 comes when the prize is at
    // rest.
    opening.Mark(REWARD_LANDED, {&controller, [&controller] { controller.OnEvent(0); }});
    return panel;
}

void BuildIncrease(Builder root) {
    // The popup is passed on as a RewardPopup, so BuildAmount fills all the common parts and only
    // the goal is added here. Its middle, 228 + 16 = 244, is level with that of the picture, 176 +
    // 68.
    auto& popup = root.Add<IncreaseRewardPopup>();
    const Builder goal =
        TextRow(BuildAmount(root, popup).Child("Goal").Right(REWARD_PADDING).Top(228).Size(120, 32), 6);
    Icon(Square(goal.Child("Arrow"), 20), "arrow_up", GOOD);
    popup.toEndQuantity = Label(goal.Child("Quantity"), NUMBER.In(GOOD));
}

void BuildBonus(Builder root) {
    auto& popup = root.Add<RewardBonusPopup>();
    // Only the panel is needed, as nothing here is keyed in the opening clip.
    const Builder panel = BuildRewardFrame(root, popup, {600, 440}).panel;

    const Builder score = Line(panel, "Score", 160, 64);
    popup.scorePlayer = score.Add<UI::NumberTextAnimController>();
    popup.scorePlayer->textNumb = Label(score.Child("Value").Fill(), FIGURE.Centred().In(BRASS_LIGHT));
    popup.scorePlayer->timer = score.Add<Ext::Quelt3D::ProgressTimer>();
    popup.scorePlayer->autoUpdate = true;
    popup.commentPlayer = RisingComments(panel.Child("Comments").Top(296));
}

void BuildPatterns(Builder root) {
    auto& popup = root.Add<RewardPatternPopup>();
    const auto [panel, opening] = BuildRewardFrame(root, popup, {800, 528});

    auto& info = panel.Add<Common::ComposerInfo>();
    info.picture = Medallion(Spotlight(panel.Child("Portrait").Left(72).Top(176).Size(168, 168), opening));
    popup.composerInfo = info;

    // The words start 56 units right of the portrait, which ends at 72 + 168 = 240, and share its
    // top and height.
    const Builder words = panel.Child("Piece").FillX(296, REWARD_PADDING).Top(176).Height(168);
    info.composerName = Label(words.Child("Composer").FillX().Top(4), OVERLINE.Fitted());
    info.title = Label(words.Child("Title").FillX().Top(28).Height(92), HEADING.Sized(36).Wrapped().Fitted());
    Arrive(opening, words, 0.25f);

    const Builder charts = Row(words.Child("Charts").FillX().Bottom().Height(36), 8, 0);
    // The pills are pushed in the order of their names, so the position in `difficults` is the
    // number in the name.
    for (const char* name : {"0", "1", "2", "3"}) popup.difficults.push_back(DifficultyPill(charts.Child(name)));
    BuildTip(panel, popup);
}

PianoOptionLabel& BuildOption(Builder row) {
    auto& option = Well(row).Add<PianoOptionLabel>();
    const Builder icon = row.Child("Icon").Left(14);
    // Two parts work on this icon: the label sets the IndexedImage, and `looks` holds the variant
    // that the callback below matches to the label's icon.
    const Ref looks = OptionIcon(icon);

    option.iconLabel = row.Add<Common::IconLabel>();
    option.iconLabel->icon = icon.Ensure<UI::IndexedImage>();
    // The inset of 192 at the right keeps the name clear of the bonus, which takes 168 units, 16
    // from the edge, with 8 between them.
    option.iconLabel->text = Label(row.Child("Name").FillX(50, 192), BODY.Sized(17).Fitted());
    option.bonus = Label(row.Child("Bonus").Right(16).Width(168), NUMBER.Sized(19).Right().Fitted().In(BRASS));

    // The label sets the picture alone, which each type shows in a colour of its own.
    KeepUp(row, [looks, label = option.iconLabel] { looks->SetIndex(label->Icon()); });
    return option;
}

void BuildPiano(Builder root) {
    auto& popup = root.Add<RewardPianoPopup>();
    const auto [panel, opening] = BuildRewardFrame(root, popup, {840, 568});
    // Has to follow BuildRewardFrame, which sets `forceBlind` to true. In the other order the
    // blind would stay forced.
    StandAlone(popup);

    const Builder piano = Spotlight(panel.Child("Piano").Left(72).Top(168).Size(224, 224), opening);
    popup.pianoInfo = piano.Add<Common::PianoInfo>();
    popup.pianoInfo->piano = PianoPicture(piano);

    const Builder words = panel.Child("Words").FillX(360, REWARD_PADDING).Top(152).Height(264);
    auto& achievement = words.Add<AchievementGauge>();
    achievement.iconLabel = words.Add<Common::IconLabel>();
    achievement.iconLabel->text = Label(words.Child("Name").FillX().Top(), HEADING.Sized(32).Fitted());
    achievement.description = Label(words.Child("Description").FillX().Top(44).Height(48), CAPTION.Wrapped().Fitted());
    popup.achievementGauge = achievement;
    Arrive(opening, words, 0.25f);

    // The options get the 264 - 104 = 160 units below the description. Three rows of 46 with two
    // gaps of 8 need 154 of them, so a fourth row would not fit.
    const Builder options = Column(words.Child("Options").Fill(0, 104, 0, 0), 8);
    for (int index = 0; index < PIANO_OPTIONS; ++index) {
        popup.options.push_back(BuildOption(options.Child(std::to_string(index)).Size(440, 46)));
    }
    BuildTip(panel, popup);
}

void BuildMembership(Builder root) {
    auto& popup = root.Add<RewardSubscribePopup>();
    const auto [panel, opening] = BuildRewardFrame(root, popup, {600, 560});
    StandAlone(popup);

    const Builder seal = Spotlight(panel.Child("Seal").Top(176).Size(144, 144), opening);
    Seal(seal, BRASS);
    // An inset of 16 keeps the face inside the inner rim, which Seal draws 10 units in.
    const Ref face = Plate(seal.Child("Face").Fill(16), COLLECTION, Engine::Shape::ROUND);
    // A negative grade is caught before the array is indexed and gets the colour that the face
    // starts with. From 0 the grade picks its hue, so the order of GRADE_HUES must follow the
    // product types, and a new type needs an entry there.
    popup.indexableProductTypes.push_back(Looks(
        seal, GRADE_HUES.size(), [face](int grade) { face->SetColor(grade < 0 ? COLLECTION : GRADE_HUES[grade]); }));
    Icon(seal.Child("Crown").Size(68, 68), "crown", BRASS);

    const Builder words = Line(panel, "Product", 360, 80);
    popup.productName = Label(words.Child("Name").FillX().Top(), TITLE.Sized(34).Fitted().In(BRASS_LIGHT));
    popup.term = Label(words.Child("Term").FillX().Bottom(4), BODY.Centred().Fitted());
    Arrive(opening, words, 0.25f);
}

}  // namespace

void RegisterRewardPopups() {
    // BuildAmount takes a popup that has already been added, so that BuildIncrease can pass its
    // own type. This one therefore needs a lambda to add the plain popup first.
    RegisterPopup("Content/RewardPopup", [](Builder root) { BuildAmount(root, root.Add<RewardPopup>()); });
    RegisterPopup("Content/IncreaseRewardPopup", &BuildIncrease);
    RegisterPopup("Content/RewardBonusPopup", &BuildBonus);
    RegisterPopup("Content/RewardPatternPopup", &BuildPatterns);
    RegisterPopup("Content/RewardPianoPopup", &BuildPiano);
    RegisterPopup("Content/RewardSubscribePopup", &BuildMembership);
}

}  // namespace Program

/*
 * Assembles the widgets that views drive at run time: each function builds child nodes, ensures
 * the component on the node and stores the parts in its fields. Rows of text and icons share
 * TextRow, which sizes children by width, with KeepSize guarding the icons. Whatever must follow
 * another part is a KeepUp rule, run late in each frame. Child names and their order matter, since
 * the order is also that of the layout.
 */
#include "scenes/kit/widgets.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/stacks.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/sprites/sprites_component.h"
#include "views/widgets/additional_comment.h"

namespace Kit {

namespace UI = Ext::Quelt3D::UI;
namespace Reward = Program::View::Content::Reward;

using Ext::Quelt3D::SharedStatus;

namespace {

// Carries one KeepUp rule. It runs late in the frame, to pick up what was changed earlier in it.
class Rule : public Engine::Component {
public:
    explicit Rule(Engine::Action rule) : rule_(std::move(rule)) {}

protected:
    void LateEachFrame() override { rule_(); }

private:
    Engine::Action rule_;
};

// An image that leaves its mesh empty while it has no sprite, for slots whose picture is chosen
// later.
class LatePicture : public Engine::Image {
protected:
    void BuildMesh(Engine::Mesh& mesh) override {
        if (CurrentSprite()) Image::BuildMesh(mesh);
    }
};

// A default of 8 by 1.5 times the text size: a look of 21 gives 168 x 31.5.
Builder SizedForLine(Builder node, const TextLook& look) {
    return DefaultSize(node, {look.style.size * 8, look.style.size * 1.5f});
}

// Fills one entry of the pool that RisingComments makes. The component and its clip sit on the
// node, while the clip moves the child "Line" within it.
void BuildComment(Builder node, Reward::AdditionalCommentCache& cache) {
    constexpr float SECONDS = 1.3f;

    const Builder line = TextRow(node.Fill().Child("Line").FillX().Height(32), 12, 0.5f);
    auto& comment = node.Add<Reward::AdditionalComment>();
    comment.head = Label(line.Child("Head"), BODY.In(MUTED));
    comment.text = Label(line.Child("Text"), NUMBER.In(BRASS));

    comment.anim = node.Add<Engine::ClipPlayer>();
    // The line climbs 80 units in 1.3 seconds. It is in full sight from 0.15 to 0.9 and fades out
    // over the last 0.4, so it is gone when the clip ends.
    comment.anim->Add("Rise")
        .MoveY(line, {{0, -16}, {SECONDS, 64}})
        .Fade(line.Add<Engine::GroupAlpha>(), {{0, 0}, {0.15f, 1}, {0.9f, 1}, {SECONDS, 0}});
    cache.additionalComment = comment;
}

}  // namespace

Common::IndexableButton& AsIndexable(const TabParts& parts) {
    auto& button = parts.node.Ensure<Common::IndexableButton>();
    // Appends at each call, so a second call on the same tab would list its state twice.
    button.components.push_back(parts.state);
    AsCommon(parts);
    return button;
}

Common::IconLabelButton& PricedButton(Builder node, ButtonFace face, std::string_view text) {
    auto& button = node.Ensure<Common::IconLabelButton>();
    const ButtonParts parts = face(node, text);
    AsCommon(parts);

    // ButtonRow has taken the words into the row by now, so the price follows them.
    button.iconLabel = Amount(ButtonRow(parts).Child("Price"), NUMBER.Sized(19));
    MatchLabelColor(parts, button.iconLabel->text);
    return button;
}

Common::NextButton& BeckoningButton(Builder node, std::string_view text) {
    const ButtonParts parts = BrassButton(node, text);

    // Inactive until it is wanted; NextButton gets it as fx.
    const Builder halo = node.Child("Halo").Fill().Inactive();
    Engine::Shape& ring = Ring(halo, BRASS_LIGHT, Engine::Shape::ROUND, 2);
    // The ring starts at the button's size and grows 24 units wider and higher while it fades from
    // 0.8 to 0. The jump back at each loop is hidden because the ring is clear by then.
    halo.Add<Engine::ClipPlayer>()
        .Add("Spread")
        .Resize(halo, {{0, {0, 0}}, {1, {24, 24}}})
        .Fade(ring, {{0, 0.8f}, {1, 0}})
        .Lasting(1.5f)
        .Loop();

    auto& next = node.Ensure<Common::NextButton>();
    next.button = parts.button;
    next.text = parts.label;
    next.fx = halo;
    return next;
}

Common::IconLabel& Amount(Builder node, const TextLook& look, float along) {
    // The order gives the index for SetIcon: 0 ticket, 1 gold, 2 diamond, 3 shield, 4 bolt. A new
    // icon belongs at the end, or the later ones shift. White leaves the pictures in their own
    // colours.
    return IconText(node, {"ticket", "gold", "diamond", "shield", "bolt"}, Color::White(), look, along);
}

Common::IconLabel& IconText(Builder node, std::initializer_list<std::string_view> icons, Color iconColor,
                            const TextLook& look, float along) {
    // Gap and icon scale with the text: a look of 20 gives a gap of 7 and an icon of 25.
    auto& label = TextRow(SizedForLine(node, look), look.style.size * 0.35f, along).Ensure<Common::IconLabel>();

    const Builder icon = Square(node.Child("Icon"), look.style.size * 1.25f);
    label.icon = icon.Add<UI::IndexedImage>();
    label.icon->sprites = icon.Add<UI::SpritesComponent>().With("Pictures/icon/", icons);
    label.icon->image = PictureSlot(icon);
    label.icon->image->SetColor(iconColor);
    // Comes after the sprites and the image are wired, since it picks the first of them.
    label.SetIcon(0);

    const Builder text = node.Child("Text");
    label.text = Label(text, look);
    label.textStatus = SharedStatus::Of(text);
    return label;
}

Common::CurrentMaxTextLabel& CurrentOfMax(Builder node, const TextLook& look, float along) {
    auto& label =
        TextRow(SizedForLine(node, look), look.style.size * 0.25f, along).Ensure<Common::CurrentMaxTextLabel>();
    label.current = Label(node.Child("Current"), look);
    // The slash starts as the label's own default, and is muted like the maximum so that the
    // current value stands out.
    label.slashOrNone = Label(node.Child("Slash"), look.In(MUTED), label.defaultSlash);
    label.max = Label(node.Child("Max"), look.In(MUTED));
    return label;
}

Common::TimerLabel& Countdown(Builder node, const TextLook& look, float along) {
    // The row is a child that starts inactive, and the component sits on the node above it, with
    // clockBase as its switch.
    const Builder row = TextRow(SizedForLine(node, look).Child("Clock").Fill().Inactive(), 6, along);
    Engine::Image& face = Icon(Square(row.Child("Face"), look.style.size * 1.15f), "clock", look.color);

    auto& label = node.Ensure<Common::TimerLabel>();
    label.clockBase = SharedStatus::Of(row);
    label.clock = Label(row.Child("Time"), look);
    // Face and digits change together: index 0 is the look's colour, index 1 WARNING.
    label.clockStatus.push_back(Tints(node, {face, label.clock}, {look.color, WARNING}));
    return label;
}

Common::FormattingTimerLabel& TimeAgo(Builder node, const TextLook& look) {
    auto& label = SizedForLine(node, look).Ensure<Common::FormattingTimerLabel>();
    // The text fills a node that does not grow with it, so a long one shrinks instead.
    label.clock = Label(node.Child("Time").Fill(), look.Fitted());
    return label;
}

Common::PositionSlider& SlidingMarker(Builder node, Color color) {
    Plate(DefaultSize(node, {96, 3}), color, Engine::Shape::ROUND);

    auto& slider = node.Ensure<Common::PositionSlider>();
    slider.targetTransform = node;
    // Start and end are both where the marker already lies, so it has no way to go until other
    // positions are set.
    slider.startPosition = slider.endPosition = node.GetRectTransform().AnchoredPosition();
    slider.interpolator = Ext::Quelt3D::Easing::CubicEaseOut;
    return slider;
}

Common::AdditionalCommentPlayer& RisingComments(Builder node) {
    constexpr int LINES = 4;

    const Builder lines = DefaultSize(node, {400, 32}).Child("Lines").Fill();
    auto& player = node.Ensure<Common::AdditionalCommentPlayer>();
    player.pool = lines.Add<Reward::AdditionalCommentPool>();
    // BuildComment runs for the pool's entries, four in number, so that several comments can rise
    // at once.
    player.pool->Populate<Reward::AdditionalCommentCache>(lines, LINES, BuildComment);
    return player;
}

Builder TextRow(Builder node, float spacing, float along) {
    // Row has just added the layout, and Ensure fetches it. Only widths are taken from the
    // children; heights stay as set.
    Row(node, spacing, along).Ensure<Engine::LineLayout>().sizesChildren = {true, false};
    return node;
}

// Tells the layout to keep the node at its present size, which a parent made by TextRow would
// otherwise choose. The size is read once, so set it first; later changes are not followed.
Builder KeepSize(Builder node) {
    auto& element = node.Ensure<Engine::LayoutElement>();
    element.minimum = element.preferred = node.GetRectTransform().Size();
    return node;
}

Builder Square(Builder node, float side) {
    return KeepSize(node.Size(side, side));
}

// Moves the button's label into a centred row, 16 units in from either side, so that more parts
// can stand after it. The label is a child of the row afterwards, though `parts` still refers to
// it. Each call adds a layout and a rule, so call it once for a button.
Builder ButtonRow(const ButtonParts& parts) {
    const Builder row = TextRow(parts.node.Child("Row").Fill(16, 0, 16, 0), 12, 0.5f);

    const Ref label = parts.label->GetNode();
    label->SetParent(row);
    // The place and height it had in the button no longer fit after the move.
    Builder(*label).Centre().Height(28);

    // Without words, the rest of the row is centred alone.
    KeepUp(row, [label, text = parts.label] { label->SetActive(!text->GetText().empty()); });
    return row;
}

// Copies the colour in each frame, so a change for the disabled state carries over to `text`. A
// colour set on `text` by other code is overwritten.
void MatchLabelColor(const ButtonParts& parts, Ref<Engine::Text> text) {
    KeepUp(parts.node, [label = parts.label, text] { text->SetColor(label->GetColor()); });
}

void KeepUp(Builder node, Engine::Action rule) {
    // Adds a component for each rule, so one node can hold several, as BuyButton's does with two
    // colour rules. What the rule captures must live as long as the node.
    node.Add<Rule>(std::move(rule));
}

Engine::Image& PictureSlot(Builder node) {
    auto& image = node.Add<LatePicture>();
    image.SetKeepsAspect(true);
    return image;
}

// The order of `icons` gives the index, as in IconText, but none is picked here, so the slot stays
// blank until a sprite is set.
UI::IndexedImage& OneOfIcons(Builder node, std::initializer_list<std::string_view> icons) {
    auto& indexed = node.Add<UI::IndexedImage>();
    indexed.sprites = node.Add<UI::SpritesComponent>().With("Pictures/icon/", icons);
    indexed.image = PictureSlot(node);
    return indexed;
}

}  // namespace Kit

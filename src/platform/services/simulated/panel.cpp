/*
 * Builds the dialogue that the simulated services show where a phone would show its own, and
 * carries the player's choice back to the asker. Ask returns as soon as the node is built; the
 * answer comes later through the callback. Each button holds its own Choice and passes it to the
 * Dialogue component on the root, which takes the node away and then calls back. A node destroyed
 * in any other way gives no answer.
 */
#include "platform/services/simulated/panel.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/graphics/shape.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/pointers.h"
#include "platform/engine/scene/builder.h"
#include "platform/engine/text/text.h"

namespace Engine::Simulated {
namespace {

constexpr Color ink = Color::Hex(0x0c1020), panel = Color::Hex(0x171d33), line = Color::Hex(0x323b5e);
constexpr Color muted = Color::Hex(0x9aa2bd), ivory = Color::Hex(0xf4eedf), brass = Color::Hex(0xd9b36a);
constexpr Color coral = Color::Hex(0xe8786a), violet = Color::Hex(0xb98cf0);
constexpr int aboveTheGame = 32000;
constexpr float margin = 40;

class Dialogue : public Component {
public:
    Delegate<void(Choice)> done;

    void Choose(Choice choice) {
        // Inactive before the callback runs, because the store counts an active dialogue as a
        // purchase under way and would refuse one begun from inside the callback.
        GetNode().SetActive(false);
        GetNode().Destroy();
        // The callback is moved out of the field first, so the call does not depend on the
        // dialogue still holding it.
        std::exchange(done, nullptr)(choice);
    }

protected:
    /// A phone's dialogue works while the game has its own pointer events off, so then this one reads raw touches.
    void EachFrame() override {
        // With pointer events on, the buttons get their clicks the usual way, and reading touches
        // as well would choose twice.
        if (Pointers::Enabled()) return;
        for (const Touch& touch : Input::Touches()) {
            // Only a lifted finger counts, and only over a button of this dialogue.
            const Ref<Node> hit = touch.phase == TouchPhase::Ended ? Pointers::NodeAt(touch.position) : nullptr;
            if (hit && hit->IsWithin(GetNode()) && hit->Get<Button>()) hit->Get<Button>()->Click();
        }
    }
};

void Write(Builder node, const std::string& words, Color color, TextStyle style) {
    // The words can hold web addresses, product titles and player names, which must appear as they
    // are and not be read as markup.
    style.markup = false;
    auto& text = node.Add<Text>();
    text.SetStyle(style);
    text.SetColor(color);
    text.SetText(words);
}

TextStyle Capitals(float size, TextAlign align = TextAlign::Centre) {
    return {.font = Font::SansSemiBold, .size = size, .align = align, .letterSpacing = 0.12f, .upperCase = true};
}

void BuildHeader(Builder header, const Step& step) {
    Write(header.Child("Service").Fill(margin, 0, margin, 0), step.service, muted, Capitals(14, TextAlign::Left));

    const Builder badge = header.Child("Badge").Right(margin).Size(128, 28);
    badge.Add<Shape>().SetRadius(Shape::ROUND).SetFill(violet.WithAlpha(0.12f)).SetOutline(violet, 1.5f);
    Write(badge.Child("Caption").Fill(), "Simulated", violet, Capitals(13));

    header.Child("Rule").FillX().Bottom().Height(1).Add<Shape>().SetFill(line);
}

void BuildButton(Builder node, const std::string& caption, Dialogue& dialogue, Choice choice) {
    auto& shape = node.Bottom(32).Height(56).Add<Shape>().SetRadius(Shape::ROUND);
    Color captionColor = ink;
    if (choice == Choice::Approve) {
        shape.SetGradient(Color::Hex(0xefd494), Color::Hex(0xc79c4c));
    } else {
        // Fail and Cancel are outlined on the card's own colour, so that only Approve is a filled
        // button.
        captionColor = choice == Choice::Fail ? coral : ivory;
        shape.SetFill(panel).SetOutline(choice == Choice::Fail ? coral : muted, 1.5f);
    }

    node.Add<Button>().clicked.Add({&dialogue, [&dialogue, choice] { dialogue.Choose(choice); }});
    Write(node.Child("Caption").Fill(), caption, captionColor, Capitals(16));
}

void BuildCard(Builder card, const Step& step, Dialogue& dialogue) {
    // The margins of 16 and -16 cancel out, so the shadow keeps the card's size and is only
    // shifted.
    card.Child("Shadow").Fill(0, 16, 0, -16).Add<Shape>().SetRadius(24).SetFill(Color::Hex(0, 0.5f)).SetSoftness(56);
    card.Child("Face").Fill().Add<Shape>().SetRadius(16).SetFill(panel).SetOutline(line, 1.5f);
    BuildHeader(card.Child("Header").FillX().Top().Height(64), step);

    Write(card.Child("Title").FillX(margin, margin).Top(96).Height(48), step.title, ivory,
          {.font = Font::Serif, .size = 38, .align = TextAlign::Centre, .minSize = 22});
    card.Child("Accent").Top(156).Size(80, 2).Add<Shape>().SetFill(brass);
    Write(card.Child("Detail").FillX(margin, margin).Top(172).Height(96), step.detail, muted,
          {.size = 18,
           .align = TextAlign::Centre,
           .wrap = true,
           .overflow = TextOverflow::Ellipsis,
           .lineSpacing = 1.25f});

    // The row fills the card's 640 between its margins: Fail spans 40 to 176, Cancel 192 to 352
    // and Approve 368 to 600, with gaps of 16. A change to one width has to be made up in the
    // others.
    BuildButton(card.Child("Fail").Left(margin).Width(136), "Fail", dialogue, Choice::Fail);
    BuildButton(card.Child("Cancel").Left(margin + 152).Width(160), "Cancel", dialogue, Choice::Cancel);
    BuildButton(card.Child("Approve").Right(margin).Width(232), step.approveCaption, dialogue, Choice::Approve);
}

void BuildDialogue(Builder root, const Step& step, const Delegate<void(Choice)>& done) {
    root.Add<Canvas>().SetSortingOrder(aboveTheGame);
    auto& dialogue = root.Add<Dialogue>();
    dialogue.done = done;

    auto& veil = root.Child("Veil").Fill().Add<Shape>().SetFill(ink.WithAlpha(0.86f));
    veil.SetBlocksInput(true);
    const Builder card = root.Child("Panel").Size(640, 376);
    BuildCard(card, step, dialogue);

    auto& player = root.Add<ClipPlayer>();
    player.SetPlaysAutomatically(true);
    // Keys pair a time with a value: the whole dialogue fades from 0.2 to 1 by 0.18, while the
    // card alone moves from -24 to its place by 0.28.
    player.Add("Appear").Fade(root.Add<GroupAlpha>(), {{0, 0.2f}, {0.18f, 1}}).MoveY(card, {{0, -24}, {0.28f, 0}});
}

}  // namespace

Ref<Node> Ask(const Step& step, Delegate<void(Choice)> done) {
    const Ref<Node> node = Builder::Build(step.nodeName, {}, [&](Builder root) { BuildDialogue(root, step, done); });
    // A change of scene must not take the dialogue away, or its asker would never hear an answer.
    node->KeepAcrossScenes();
    return node;
}

}  // namespace Engine::Simulated

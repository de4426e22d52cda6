#include <gtest/gtest.h>

#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/shape.h"
#include "support/platform/world_test.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/layout/available_button.h"
#include "toolkit/layout/button_linker.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

class Buttons : public Testing::WorldTest {
protected:
    template <class Kind>
    Kind& AddButton() {
        const Builder node = root.Child("Button");
        node.Add<Shape>();
        return node.Add<Kind>();
    }

    Builder root{Node::Create("Root")};
    Image& follower = root.Child("Follower").Add<Image>();
};

TEST_F(Buttons, SwitchingOnChangesLooksPlaysItsClipAndLocks) {
    const Builder glow = root.Child("Glow");
    auto& player = glow.Add<ClipPlayer>();
    player.Add("On").Mark(1, {});
    auto& toggle = root.Add<AvailableButton>();
    toggle.button = AddButton<Button>();
    toggle.ifOnThenLock = true;
    toggle.onOffComponents = {root.Add<IndexableComponent>()};
    toggle.onAnimCaches = {glow};

    for (const bool on : {true, false}) {
        toggle.SetOn(on);
        EXPECT_EQ(toggle.onOffComponents[0]->Index(), on ? 1 : 0);
        EXPECT_EQ(player.IsPlaying(), on);
        EXPECT_EQ(toggle.Interactable(), !on);
    }
}

TEST_F(Buttons, FollowersTakeTheTintOfTheButtonThatTheyAreLinkedTo) {
    auto& first = AddButton<MultipleColorButton>();
    auto& second = AddButton<MultipleColorButton>();
    auto& linker = root.Add<MultipleColorButtonLinker>();
    linker.target = first;
    linker.ResetFollowers({follower});
    linker.ChangeTo(second);

    first.SetInteractable(false);
    Step(10);
    EXPECT_EQ(follower.Renderer().Tint(), Color::White());
    second.SetInteractable(false);
    Step(10);
    EXPECT_EQ(follower.Renderer().Tint(), second.tints.disabled);

    linker.DestroyNow();
    EXPECT_FALSE(second.FollowersRef());
}

TEST_F(Buttons, EffectsAreOffWhileTheButtonIsDisabled) {
    auto& linker = root.Add<MultipleColorFxButtonLinker>();
    linker.target = AddButton<MultipleColorFxButton>();
    linker.fxFollowers->push_back(follower);
    linker.ApplyFollowers();

    for (const bool interactable : {false, true}) {
        linker.target->SetInteractable(interactable);
        EXPECT_EQ(follower.GetNode().IsActive(), interactable);
    }
}

}  // namespace
}  // namespace Ext::Quelt3D::UI

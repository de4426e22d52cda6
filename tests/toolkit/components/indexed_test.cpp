/*
 * Checks components that change a node tree when an index, a toggle step or an event number
 * reaches them. Apart from the event relay, which gets a node of its own and counts its calls,
 * each test builds a fresh tree, drives a component on its root and reads the result from colours,
 * transforms, clips or the names of active children. Order matters within a test, since each call
 * starts from the state the last one left.
 */
#include "support/platform/world_test.h"
#include "toolkit/components/active_optimizer.h"
#include "toolkit/components/indexed/indexed_animation.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_transforms.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "toolkit/components/indexed/indexed_visible.h"
#include "toolkit/components/listener_component.h"
#include "toolkit/components/object_toggle_activator.h"
#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

class IndexedTest : public Testing::WorldTest {
protected:
    // Has to run before a test reads node, which is not set until then.
    void Build(const Recipe& recipe) { node = Builder::Build("Root", nullptr, recipe); }

    /// The names of the active children, run together.
    std::string Active() const {
        std::string names;
        // Takes direct children in sibling order: A and B on with C off gives AB, and no active
        // child gives an empty string.
        for (const auto& child : node->Children()) names += child->IsActive() ? child->Name() : "";
        return names;
    }

    Ref<Node> node;
};

TEST_F(IndexedTest, ALookIsAppliedFirstOnAChangeOrByForce) {
    Build([](Builder root) { root.Add<IndexedColor>().With({root.Add<Image>()}, {Color::Black()}); });
    const auto look = node->Get<IndexedColor>();
    const auto image = node->Get<Image>();
    EXPECT_EQ(image->GetColor(), Color::White());

    look->SetIndex(0);
    EXPECT_EQ(image->GetColor(), Color::Black());
    image->SetColor(Color::Clear());
    // The index is already 0, so the clear colour set by hand survives. ForceIndex applies the
    // entry without regard to that.
    look->SetIndex(0);
    EXPECT_EQ(image->GetColor(), Color::Clear());
    look->ForceIndex(0);
    EXPECT_EQ(image->GetColor(), Color::Black());

    // The null entry is passed over, and index 5, past the single colour, gives magenta instead of
    // failing.
    IndexableComponent::SetIndexIterate(std::vector<Ref<IndexedColor>>{nullptr, look}, 5);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 1, 1}));
}

TEST_F(IndexedTest, AnElementOfTheChosenGroupEndsVisible) {
    Build([](Builder root) {
        const Builder a = root.Child("A"), b = root.Child("B"), c = root.Child("C");
        // B belongs to groups 0 and 2, so hiding group 0 must not undo showing group 2. The empty
        // group 1 and the missing index 3 both leave no child active.
        root.Add<IndexedVisible>().With({{a, b}, {}, {b, c}});
    });

    for (const auto& [index, active] : {std::pair{0, "AB"}, {1, ""}, {2, "BC"}, {3, ""}}) {
        node->Get<IndexedVisible>()->SetIndex(index);
        EXPECT_EQ(Active(), active);
    }
}

TEST_F(IndexedTest, AnImageWithoutASpriteHidesItself) {
    const auto sprite = MakeShared<Sprite>(MakeShared<Texture>(8, 4));
    Build([&](Builder root) {
        root.Add<Image>();
        root.Add<SpritesComponent>().WithSprites({sprite});
        auto& look = root.Add<IndexedImage>();
        look.autoVisible = look.autoNativeSize = true;
    });

    // There is one sprite, so index 1 finds none and autoVisible turns the node off. Index 0 turns
    // it on again, and autoNativeSize takes the texture's size of 8 by 4.
    node->Get<IndexedImage>()->SetIndex(1);
    EXPECT_FALSE(node->IsActive());
    node->Get<IndexedImage>()->SetIndex(0);
    EXPECT_TRUE(node->IsActive());
    EXPECT_EQ(node->GetRectTransform().Size(), Vec2(8, 4));
}

TEST_F(IndexedTest, OnlyAnotherClipStopsThePlayer) {
    Build([](Builder root) {
        auto& player = root.Add<ClipPlayer>();
        player.Add("A").Lasting(1);
        player.Add("B").Lasting(1);
        root.Add<IndexedAnimation>();
    });
    const auto look = node->Get<IndexedAnimation>();
    look->Anim()->Play();

    // Index 0 picks the clip that already plays, so playback goes on. Index 1 stops it and makes B
    // both the selected state and the default clip.
    look->SetIndex(0);
    EXPECT_TRUE(look->Anim()->IsPlaying());
    look->SetIndex(1);
    EXPECT_FALSE(look->Anim()->IsPlaying());
    EXPECT_EQ(look->SelectedState(), look->Anim()->State("B"));
    EXPECT_EQ(look->Anim()->DefaultClip()->Name(), "B");
}

TEST_F(IndexedTest, ATargetTakesItsSourcesPlaceInTheWorldEvenWhenFlat) {
    Build([](Builder root) {
        auto& look = root.Add<IndexedTransforms>();
        // The source sits at (10, 5) under a parent scaled by 2, which puts it at (20, 10) in the
        // world. The target takes that place and scale, while its flat z axis stays 0.
        look.datas = {{{root.Child("Big").Scale(2).Child("Source").At(10, 5).GetRectTransform()}}};
        look.targets = {root.Child("Target").GetRectTransform()};
        look.targets[0]->SetLocalScale({1, 1, 0});
    });

    node->Get<IndexedTransforms>()->SetIndex(0);
    EXPECT_EQ(node->Find("Target")->GetTransform().WorldPosition(), Vec3(20, 10, 0));
    EXPECT_EQ(node->Find("Target")->GetTransform().LocalScale(), Vec3(2, 2, 0));
}

TEST_F(IndexedTest, TheToggleWrapsAndInverts) {
    Build([](Builder root) {
        root.Add<ObjectToggleActivator>().With({root.Child("A"), root.Child("B"), root.Child("C")});
    });
    const auto toggle = node->Get<ObjectToggleActivator>();

    // Stepping back from the first entry wraps to C. The next step wraps forward to A, and
    // inverted that shows the others, B and C.
    toggle->Prev();
    EXPECT_EQ(Active(), "C");
    toggle->SetInvert(true);
    toggle->Next();
    EXPECT_EQ(Active(), "BC");
}

TEST_F(IndexedTest, TheOptimizerReturnsToTheRecordedDefaults) {
    Build([](Builder root) {
        root.Add<ActiveOptimizer>();
        root.Child("A");
        root.Child("B").Inactive();
    });
    const auto optimizer = node->Get<ActiveOptimizer>();

    optimizer->Optimize(true);
    EXPECT_EQ(Active(), "AB");
    // Updating while B is switched on must not record B as active by default, or the last check
    // would read AB.
    optimizer->UpdateAll();
    optimizer->Optimize(false);
    EXPECT_EQ(Active(), "A");
}

TEST_F(IndexedTest, AnActionMayRemoveItsOwnEvent) {
    auto& relay = Node::Create("Relay").Add<ListenerComponent>();
    int calls = 0;
    const Action count = [&] { ++calls; };
    // The first action removes the event while it is being run. The second action still gets its
    // call in that round, and the next OnEvent finds nothing, so the count stays at 1.
    relay.Add(3, [&] { relay.RemoveEvent(3); });
    relay.Add(3, count);

    relay.OnEvent(3);
    relay.OnEvent(3);
    EXPECT_EQ(calls, 1);

    relay.Add(count);
    EXPECT_TRUE(relay.Remove(count));
    EXPECT_FALSE(relay.RemoveEvent(0));
}

}  // namespace
}  // namespace Ext::Quelt3D::UI

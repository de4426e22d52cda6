#include <gtest/gtest.h>

#include "platform/engine/controls/button.h"
#include "platform/engine/controls/dropdown.h"
#include "platform/engine/controls/input_field.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/controls/scrollbar.h"
#include "platform/engine/controls/slider.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/pointers.h"
#include "platform/engine/layout/layout_group.h"
#include "platform/engine/layout/size_fitter.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"
#include "support/platform/driver.h"

namespace Testing {
namespace {

using namespace Engine;

/// The screen has the design size, so a unit is a pixel.
class Controls : public testing::Test {
protected:
    static inline const Vec2 MIDDLE{568, 320};

    /// Builds a node with a graphic and a T in the middle of the screen.
    template <class T>
    T& Make(const std::string& name, const std::function<void(Builder, T&)>& setUp = {}) {
        const Ref<Node> node = Builder::Build(name, canvas, [&](Builder builder) {
            builder.Add<Image>();
            T& component = builder.Add<T>();
            if (setUp) setUp(builder, component);
        });
        return *node->Get<T>();
    }

    ScrollView& MakeScrollView() {
        return Make<ScrollView>("View", [](Builder node, ScrollView& view) {
            view.content = node.Size(200, 200).Child("Content").FillX().Top().Height(1000);
            view.horizontal = false;
        });
    }

    Driver game{1136, 640};
    Ref<Node> canvas = Builder::Build("Canvas", {}, [](Builder root) { root.Add<Canvas>(); });
};

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverItWhileItTakesInput) {
    Button& button = Make<Button>("Ok");
    int clicks = 0;
    button.clicked.Add([&] { ++clicks; });

    game.Tap("Ok");
    EXPECT_EQ(clicks, 1);

    game.Drag("Ok", {200, 0});
    button.SetInteractable(false);
    game.Tap("Ok");
    EXPECT_EQ(button.State(), ControlState::Disabled);

    button.SetInteractable(true);
    game.FingerDown(0, MIDDLE);
    game.Step();
    EXPECT_EQ(button.State(), ControlState::Pressed);
    Pointers::SetEnabled(false);
    game.Step();
    EXPECT_NE(button.State(), ControlState::Pressed);
    EXPECT_EQ(Input::Touches().size(), 1u);
    game.FingerUp(0);
    Pointers::SetEnabled(true);
    game.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AClickMayDestroyItsButtonAndThrow) {
    Button& button = Make<Button>("Ok");
    button.clicked.Add([&] {
        button.GetNode().DestroyNow();
        throw Error("out of tune");
    });

    game.Tap("Ok");
    EXPECT_EQ(game.Log().Take("out of tune"), 1);
    EXPECT_THROW(game.Tap("Ok"), Error);
}

TEST_F(Controls, ASliderFollowsTheFingerAndReportsWritesAtOnce) {
    Slider& slider = Make<Slider>("Volume", [](Builder node, Slider& slider) {
        slider.handle = node.Size(400, 40).Child("Handle").FillY().Width(40);
    });
    std::vector<float> reported;
    slider.changed.Add([&](float value) { reported.push_back(value); });

    game.TapAt(MIDDLE + Vec2(100, 0));
    game.TapAt(MIDDLE + Vec2(110, 0));
    slider.SetValue(7);
    EXPECT_EQ(reported, (std::vector{0.75f, 1.0f})) << "a tap on the handle does not move it";

    game.Drag("Volume", {-300, 0});
    EXPECT_EQ(slider.GetValue(), 0);
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    InputField& field = Make<InputField>("Name", [](Builder node, InputField& field) {
        field.label = node.Size(300, 50).Child("Text").Fill().Add<Text>();
        field.characterLimit = 5;
    });
    std::vector<std::string> ended;
    field.changed.Add([&](const std::string& text) { field.SetText(Utf8::Replace(text, " ", "")); });
    field.editEnded.Add([&](const std::string& text) { ended.push_back(text); });

    game.Tap("Name");
    game.Type("Fé\nü");
    game.PressKey(TextEdit::Kind::Left);
    game.PressKey(TextEdit::Kind::Backspace);
    game.Type(" ");
    game.Type("a𝄞bc");
    game.TapAt({5, 5});
    EXPECT_EQ(ended, std::vector<std::string>{"Fa𝄞ü"});
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Controls, ADropdownOpensInFrontAndClosesOnAChoiceOrAPressOutside) {
    Dropdown& dropdown = Make<Dropdown>("Level", [](Builder node, Dropdown& dropdown) {
        dropdown.caption = node.Child("Caption").Add<Text>();
        dropdown.listPrefab = MakePrefab("Options", [](Builder list) {
            list.Size(200, 300).Add<ScrollView>().content = list.Child("Content").FillX().Top();
        });
        dropdown.rowPrefab = MakePrefab("Row", [](Builder row) {
            row.Height(40).Add<Text>();
            row.Add<Button>();
        });
    });
    dropdown.SetOptions({"Easy", "Normal", "Hard"});

    game.Tap("Level");
    game.Tap("Options/Hard");
    EXPECT_EQ(game.TextOf("Level"), "Hard");

    game.Tap("Level");
    game.TapAt({5, 5});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.SelectedIndex(), 2);
}

TEST_F(Controls, AScrollViewCoastsAfterAFlickAndSpringsBackFromItsEnd) {
    ScrollView& view = MakeScrollView();
    game.Drag("View", {0, -150});
    EXPECT_GT(view.NormalizedPosition().y, 1);
    game.Run(2s);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 0, 0.01f);
    EXPECT_EQ(view.Velocity(), Vec2());

    game.Drag("View", {40, 100}, 400ms);
    const float released = view.content->AnchoredPosition().y;
    game.WaitUntil([&] { return view.Velocity() == Vec2(); });
    EXPECT_NEAR(view.content->AnchoredPosition().y - released, 120, 15);
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);
}

TEST_F(Controls, TheWheelStopsAtTheEndAndAScrollbarLeadsAndFollows) {
    Scrollbar& bar = Make<Scrollbar>("Bar", [](Builder node, Scrollbar& bar) {
        bar.handle = node.Centre(200).Size(20, 200).Child("Handle").Fill();
    });
    ScrollView& view = Make<ScrollView>("View", [&](Builder node, ScrollView& view) {
        view.content = node.Size(200, 200).Child("Content").FillX().Top().Height(1000);
        view.verticalScrollbar = bar;
    });

    game.TurnWheel("View", -20);
    game.Run(1s);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 800, 0.01f);
    EXPECT_NEAR(bar.GetValue(), 0, 1e-4f);

    game.Tap("Bar");
    EXPECT_NEAR(view.content->AnchoredPosition().y, 400, 0.01f);
}

TEST_F(Controls, ARowSharesOutSpareRoomAndAFitterFollowsItsGroup) {
    LineLayout& row = Make<LineLayout>("Row", [](Builder node, LineLayout& row) {
        row.padding = {.left = 10, .right = 10};
        row.spacing = 5;
        row.sizesChildren.x = true;
        node.Width(400).Child("Fixed").Add<LayoutElement>().preferred.x = 100;
        node.Child("Hidden").Inactive();
        LayoutElement& rest = node.Child("Rest").Add<LayoutElement>();
        rest.minimum.x = 50;
        rest.flexible.x = 1;
    });
    game.Step();
    EXPECT_EQ(game.NodeAt("Rest").GetRectTransform().WorldBounds(), (Rect{-85, -50, 275, 100}));

    row.GetNode().Add<SizeFitter>().horizontal = SizeFitter::Fit::Preferred;
    Layout::Rebuild(row.GetNode());
    EXPECT_EQ(row.GetRectTransform().Size().x, 175);
    EXPECT_EQ(game.NodeAt("Rest").GetRectTransform().Size().x, 50);
}

TEST_F(Controls, AGridWrapsAtItsWidth) {
    GridLayout& grid = Make<GridLayout>("Grid", [](Builder node, GridLayout& grid) {
        grid.spacing = {10, 20};
        node.Width(320).Add<SizeFitter>().vertical = SizeFitter::Fit::Preferred;
        for (const char* name : {"A", "B", "C", "D"}) node.Child(name);
    });
    game.Step();
    EXPECT_EQ(grid.GetRectTransform().Size().y, 220);
    EXPECT_EQ(game.NodeAt("D").GetRectTransform().AnchoredPosition(), Vec2(50, -170));
}

}  // namespace
}  // namespace Testing

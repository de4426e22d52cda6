/*
 * Works the controls as a player would, with taps, drags, keys and the wheel, and checks their
 * state, text and layout. Make puts a control in the middle of the canvas, and the Driver then
 * finds it by its node's name and runs frames while it acts. Setup functions wire up the parts a
 * control needs, such as a label, handle or content. Expected positions are worked out by hand
 * from the sizes given there, so changing a size changes the numbers below it.
 */
#include <gtest/gtest.h>

#include "platform/engine/controls/button.h"
#include "platform/engine/controls/dropdown.h"
#include "platform/engine/controls/input_field.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/controls/scrollbar.h"
#include "platform/engine/controls/slider.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/input/clipboard.h"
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
    // Half of the 1136 by 640 screen, which is where Make puts its nodes.
    static inline const Vec2 MIDDLE{568, 320};

    /// Builds a node with a graphic and a T in the middle of the screen.
    template <class T>
    T& Make(const std::string& name, const std::function<void(Builder, T&)>& setUp = {}) {
        const Ref<Node> node = Builder::Build(name, canvas, [&](Builder builder) {
            builder.Add<Image>();
            T& component = builder.Add<T>();
            // An empty std::function throws when it is called, so it is tested first.
            if (setUp) setUp(builder, component);
        });
        return *node->Get<T>();
    }

    ScrollView& MakeScrollView() {
        return Make<ScrollView>("View", [](Builder node, ScrollView& view) {
            // Content of 1000 in a view of 200 leaves 800 to scroll.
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

    // Pressed on the button but released 200 units away, so it is no click.
    game.Drag("Ok", {200, 0});
    button.SetInteractable(false);
    game.Tap("Ok");
    EXPECT_EQ(button.State(), ControlState::Disabled);

    button.SetInteractable(true);
    game.FingerDown(0, MIDDLE);
    game.Step();
    EXPECT_EQ(button.State(), ControlState::Pressed);
    // Switching pointers off drops the press but not the finger: the raw touch is still listed.
    // The release that follows no longer belongs to a press and does not click.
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
    // The handler destroys the button it was called from and then throws. The click must touch
    // neither the button nor its handlers after that, and the error ends up in the log while the
    // game runs on.
    button.clicked.Add([&] {
        button.GetNode().DestroyNow();
        throw Error("out of tune");
    });

    game.Tap("Ok");
    EXPECT_EQ(game.Log().Take("out of tune"), 1);
    // The node is gone, and tapping a name that is not there throws.
    EXPECT_THROW(game.Tap("Ok"), Error);
}

TEST_F(Controls, ASliderFollowsTheFingerAndReportsWritesAtOnce) {
    Slider& slider = Make<Slider>("Volume", [](Builder node, Slider& slider) {
        slider.handle = node.Size(400, 40).Child("Handle").FillY().Width(40);
    });
    std::vector<float> reported;
    slider.changed.Add([&](float value) { reported.push_back(value); });

    // 100 to the right of the middle is 300 along the 400 units, so 0.75. The handle then covers
    // 80 to 120, so the tap at 110 lands on it and reports nothing.
    game.TapAt(MIDDLE + Vec2(100, 0));
    game.TapAt(MIDDLE + Vec2(110, 0));
    // Values are held within 0 to 1, so 7 is reported as 1.
    slider.SetValue(7);
    EXPECT_EQ(reported, (std::vector{0.75f, 1.0f})) << "a tap on the handle does not move it";

    // The drag ends 300 left of the middle, beyond the slider's edge at 200, and the value stops
    // at 0.
    game.Drag("Volume", {-300, 0});
    EXPECT_EQ(slider.GetValue(), 0);
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    InputField& field = Make<InputField>("Name", [](Builder node, InputField& field) {
        field.label = node.Size(300, 50).Child("Text").Fill().Add<Text>();
        field.characterLimit = 5;
    });
    std::vector<std::string> ended;
    // Changes the text from inside its own change event, as a name filter would. The field has to
    // stand that without losing its place or reporting forever.
    field.changed.Add([&](const std::string& text) { field.SetText(Utf8::Replace(text, " ", "")); });
    field.editEnded.Add([&](const std::string& text) { ended.push_back(text); });

    game.Tap("Name");
    // The line break is dropped, leaving "Féü". Left and Backspace then remove the whole "é",
    // though it is two bytes long, and the typed space is filtered out again.
    game.Type("Fé\nü");
    game.PressKey(TextEdit::Kind::Left);
    game.PressKey(TextEdit::Kind::Backspace);
    game.Type(" ");
    // The limit counts UTF-16 units: "F" and "ü" take two, "a" one and "𝄞" two, which makes 5. "b"
    // and "c" no longer fit.
    game.Type("a𝄞bc");
    // A press outside the field ends the edit, which is reported once.
    game.TapAt({5, 5});
    EXPECT_EQ(ended, std::vector<std::string>{"Fa𝄞ü"});
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Controls, AnInputFieldTakesTheDesktopsEditingKeys) {
    using enum TextEdit::Kind;

    /// Typed text, or a key with or without Shift.
    struct Stroke {
        // Insert stands for typed text; the loop below sends it with Type and other keys with
        // PressKey.
        TextEdit::Kind key = Insert;
        std::string typed{};
        bool shift = false;
    };
    const auto typed = [](std::string text) { return Stroke{.typed = std::move(text)}; };
    const auto shifted = [](TextEdit::Kind key) { return Stroke{.key = key, .shift = true}; };

    // One row of the table: a starting text, the strokes, and what must be there afterwards. In
    // "aé𝄞" the end is byte 7 (1 + 2 + 4), and two steps left with Shift go over four bytes and
    // then two, so the caret is at 1 and the anchor still at 7.
    struct Case {
        const char* what;
        std::string before;
        std::vector<Stroke> strokes;
        std::string text;
        // The anchor is where the selection began and the caret is the end that moves. When they
        // are equal nothing is selected.
        size_t caret, anchor;  // Byte indices.
        // Zero sets no limit. With 5, "abc" has room for one "𝄞" of two units, and the second is
        // left out whole.
        int limit = 0;
        std::string clipboard{};
        // A case that leaves this out expects the clipboard unchanged. Members are initialised in
        // the order they are declared, so `clipboard` has to come first.
        std::string clipboardAfter = clipboard;
    };
    // "é" takes two bytes and "𝄞" four, or two UTF-16 units.
    const std::vector<Case> cases{
        {"Ctrl+A and typing replace the old name", "Guest123", {{SelectAll}, typed("Nova")}, "Nova", 4, 4},
        {"Shift+Home selects back to the start", "abc", {{End}, {Left}, shifted(Home)}, "abc", 0, 2},
        {"Shift+End selects on to the end", "abc", {{Home}, {Right}, shifted(End)}, "abc", 3, 1},
        {"Shift and the arrows select whole characters", "aé𝄞", {{End}, shifted(Left), shifted(Left)}, "aé𝄞", 1, 7},
        {"Shift+Right takes back what Shift+Left selected", "abc", {{End}, shifted(Left), shifted(Right)}, "abc", 3, 3},
        {"An arrow without Shift goes to that end of the selection", "abcd", {{SelectAll}, {Left}}, "abcd", 0, 0},
        {"Right goes to the selection's end", "abcd", {{Home}, shifted(Right), {Right}}, "abcd", 1, 1},
        {"Home and End drop the selection", "abcd", {{SelectAll}, {Home}, {End}}, "abcd", 4, 4},
        {"Delete takes the character after the caret", "é𝄞x", {{Home}, {Delete}}, "𝄞x", 0, 0},
        {"Delete at the end does nothing", "ab", {{End}, {Delete}}, "ab", 2, 2},
        {"Delete takes the selection", "abcd", {{Home}, shifted(Right), shifted(Right), {Delete}}, "cd", 0, 0},
        {"Backspace takes the selection", "abcd", {{End}, shifted(Left), {Backspace}}, "abc", 3, 3},
        {"Backspace after Ctrl+A empties the field", "Guest123", {{SelectAll}, {Backspace}}, "", 0, 0},
        {"Cut and paste move text",
         "abcd",
         {{Home}, shifted(Right), shifted(Right), {Cut}, {End}, {Paste}},
         "cdab",
         4,
         4,
         0,
         "",
         "ab"},
        {"Copy keeps the text", "abc", {{SelectAll}, {Copy}, {Right}, {Paste}}, "abcabc", 6, 6, 0, "", "abc"},
        {"Copy and Cut without a selection leave the clipboard",
         "abc",
         {{End}, {Copy}, {Cut}, {Paste}},
         "abckeep",
         7,
         7,
         0,
         "keep"},
        {"A paste replaces the selection", "abc", {{SelectAll}, {Paste}}, "x𝄞", 5, 5, 0, "x𝄞"},
        {"A paste drops line breaks and control characters", "", {{Paste}}, "ab", 2, 2, 0, "a\n\tb"},
        {"A paste is cut to the limit in UTF-16 units", "abc", {{End}, {Paste}}, "abc𝄞", 7, 7, 5, "𝄞𝄞"},
        {"A selection makes room within the limit", "abcde", {{End}, shifted(Left), typed("xy")}, "abcdx", 5, 5, 5},
        {"A full field keeps its selection when nothing fits",
         "abcde",
         {{Home}, typed("x"), shifted(End)},
         "abcde",
         5,
         0,
         5},
    };

    // One field serves all the cases, so the loop sets its limit, text and clipboard anew each
    // time.
    InputField& field = Make<InputField>("Name", [](Builder node, InputField& field) {
        field.label = node.Size(300, 50).Child("Text").Fill().Add<Text>();
    });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        field.characterLimit = test.limit;
        field.SetText(test.before);
        Clipboard::SetText(test.clipboard);
        // Where the tap puts the caret does not matter, as every case that starts with text begins
        // with Home, End or SelectAll.
        game.Tap("Name");
        for (const Stroke& stroke : test.strokes) {
            stroke.key == Insert ? game.Type(stroke.typed) : game.PressKey(stroke.key, stroke.shift);
        }
        EXPECT_EQ(field.GetText(), test.text);
        EXPECT_EQ(field.Caret(), test.caret);
        EXPECT_EQ(field.SelectionAnchor(), test.anchor);
        EXPECT_EQ(Clipboard::Text(), test.clipboardAfter);
        // Ends the edit, so that the next case's tap begins a new one.
        game.TapAt({5, 5});
    }
}

TEST_F(Controls, AnInputFieldShowsItsSelectionBehindTheText) {
    InputField& field = Make<InputField>("Name", [](Builder node, InputField& field) {
        field.label = node.Size(300, 50).Child("Text").Fill().Add<Text>();
    });
    field.SetText("Guest123");
    game.Tap("Name");
    game.PressKey(TextEdit::Kind::Home);
    // Five steps from the start select "Guest".
    for (int step = 0; step < 5; ++step) game.PressKey(TextEdit::Kind::Right, true);

    Node& band = game.NodeAt("Name/Selection");
    ASSERT_TRUE(band.IsActiveInTree());
    // Siblings are drawn in order, so the lower index lies behind.
    EXPECT_LT(band.SiblingIndex(), field.label->GetNode().SiblingIndex()) << "it is drawn under the text";
    const Rect shown = band.GetRectTransform().WorldBounds();
    // Turns the left edge of the caret at a byte index into world units, in which the band's
    // bounds are given too.
    const auto caretX = [&](size_t index) {
        return field.label->GetRectTransform().ToWorld(Vec3(field.label->CaretAt(index).Min(), 0)).x;
    };
    // If both carets stood at the same place, the two checks below would also pass for a band
    // without width.
    EXPECT_GT(caretX(5), caretX(0));
    EXPECT_NEAR(shown.x, caretX(0), 0.5f);
    EXPECT_NEAR(shown.XMax(), caretX(5), 0.5f);

    game.TapAt({5, 5});
    EXPECT_FALSE(game.IsShown("Name/Selection"));
}

TEST_F(Controls, ADropdownOpensInFrontAndClosesOnAChoiceOrAPressOutside) {
    Dropdown& dropdown = Make<Dropdown>("Level", [](Builder node, Dropdown& dropdown) {
        dropdown.caption = node.Child("Caption").Add<Text>();
        // The dropdown builds its list from these two prefabs: the list needs a content node for
        // the rows, and a row needs a text to show its option and a button to choose it.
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
    // A press outside closes the list and leaves the earlier choice, index 2.
    game.TapAt({5, 5});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.SelectedIndex(), 2);
}

TEST_F(Controls, AScrollViewCoastsAfterAFlickAndSpringsBackFromItsEnd) {
    ScrollView& view = MakeScrollView();
    // The view is at its top, where the position is 1, so dragging down pulls the content past its
    // end. It then has to spring back to 0 and come to a full stop.
    game.Drag("View", {0, -150});
    EXPECT_GT(view.NormalizedPosition().y, 1);
    game.Run(2s);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 0, 0.01f);
    EXPECT_EQ(view.Velocity(), Vec2());

    // A drag of 100 in 400 ms is let go at about 250 units a second and coasts some 120 further.
    // The 40 sideways must do nothing, as horizontal scrolling is off.
    game.Drag("View", {40, 100}, 400ms);
    const float released = view.content->AnchoredPosition().y;
    game.WaitUntil([&] { return view.Velocity() == Vec2(); });
    EXPECT_NEAR(view.content->AnchoredPosition().y - released, 120, 15);
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);
}

TEST_F(Controls, TheWheelStopsAtTheEndAndAScrollbarLeadsAndFollows) {
    Scrollbar& bar = Make<Scrollbar>("Bar", [](Builder node, Scrollbar& bar) {
        // The bar stands 200 off the centre, so that it does not lie under the view and both can
        // be reached.
        bar.handle = node.Centre(200).Size(20, 200).Child("Handle").Fill();
    });
    ScrollView& view = Make<ScrollView>("View", [&](Builder node, ScrollView& view) {
        view.content = node.Size(200, 200).Child("Content").FillX().Top().Height(1000);
        view.verticalScrollbar = bar;
    });

    // More turns than the content is long: it stops at 1000 - 200 = 800, where the bar reads 0.
    game.TurnWheel("View", -20);
    game.Run(1s);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 800, 0.01f);
    EXPECT_NEAR(bar.GetValue(), 0, 1e-4f);

    // The tap lands on the middle of the bar, off the handle, and half of 800 is 400.
    game.Tap("Bar");
    EXPECT_NEAR(view.content->AnchoredPosition().y, 400, 0.01f);
}

TEST_F(Controls, ARowSharesOutSpareRoomAndAFitterFollowsItsGroup) {
    LineLayout& row = Make<LineLayout>("Row", [](Builder node, LineLayout& row) {
        row.padding = {.left = 10, .right = 10};
        row.spacing = 5;
        row.sizesChildren.x = true;
        node.Width(400).Child("Fixed").Add<LayoutElement>().preferred.x = 100;
        // An inactive child takes neither room nor a gap, so there is one spacing of 5 and not
        // two.
        node.Child("Hidden").Inactive();
        LayoutElement& rest = node.Child("Rest").Add<LayoutElement>();
        rest.minimum.x = 50;
        rest.flexible.x = 1;
    });
    game.Step();
    // The room left is 400 - 20 padding - 5 spacing - 100 for Fixed = 275. It begins at -200 + 10
    // + 100 + 5 = -85, counted from the middle of the row.
    EXPECT_EQ(game.NodeAt("Rest").GetRectTransform().WorldBounds(), (Rect{-85, -50, 275, 100}));

    row.GetNode().Add<SizeFitter>().horizontal = SizeFitter::Fit::Preferred;
    // Lays the row out at once, without waiting for a frame.
    Layout::Rebuild(row.GetNode());
    // The row shrinks to 10 + 100 + 5 + 50 + 10 = 175, which leaves nothing to share out, so Rest
    // falls back to its minimum of 50.
    EXPECT_EQ(row.GetRectTransform().Size().x, 175);
    EXPECT_EQ(game.NodeAt("Rest").GetRectTransform().Size().x, 50);
}

TEST_F(Controls, AGridWrapsAtItsWidth) {
    GridLayout& grid = Make<GridLayout>("Grid", [](Builder node, GridLayout& grid) {
        grid.spacing = {10, 20};
        // Three cells of 100 with two gaps of 10 fill the 320 exactly, so the fourth goes to a
        // second row.
        node.Width(320).Add<SizeFitter>().vertical = SizeFitter::Fit::Preferred;
        for (const char* name : {"A", "B", "C", "D"}) node.Child(name);
    });
    game.Step();
    // Two rows of 100 and one gap of 20.
    EXPECT_EQ(grid.GetRectTransform().Size().y, 220);
    // The centre of the first cell in the second row: 50 across, and 100 + 20 + 50 down.
    EXPECT_EQ(game.NodeAt("D").GetRectTransform().AnchoredPosition(), Vec2(50, -170));
}

}  // namespace
}  // namespace Testing

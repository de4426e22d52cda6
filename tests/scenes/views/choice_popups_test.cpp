/*
 * Exercises the popups that offer a choice or show progress: an item list, a set of buttons and a
 * gauge. Each Build function is a small recipe that wires only the fields its popup needs. The
 * fixture's Open registers that recipe under one fixed name, opens it with the given parameters
 * and keeps the latest result, which the tests read after the popup has ended.
 */
#include <gmock/gmock.h>

#include "platform/engine/controls/button.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/text/text.h"
#include "support/scenes/stage.h"
#include "toolkit/sprites/sprite_animated_gauge.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/popups/gauge_popup.h"
#include "views/popups/select_popup.h"
#include "views/popups/switch_popup.h"

namespace Program::View::Pop {
namespace {

using Engine::Builder;
using Engine::Vec3;
using testing::ElementsAre;

// The handler keeps its own copy of `node`, since the parameter ends with this call, but refers to
// the popup, which must therefore outlive the button's clicks.
Builder EndingButton(Builder node, Popup& popup) {
    node.Add<Engine::Button>().clicked.Add([&popup, node] { popup.OnClick(node); });
    node.Child("Label").Add<Engine::Text>();
    return node;
}

void BuildSelect(Builder root) {
    auto& popup = root.Add<SelectPopup>();
    popup.contentsBase = popup.itemBase = root.Child("Items");
    popup.itemPrefab = Engine::MakePrefab("Item", [](Builder) {});
    popup.itemColumnCount = 2;
    popup.itemSize = {50, 30};
    // The only custom layout has two positions, so it can serve exactly two items. Any other count
    // has to use the grid of 2 columns with cells of 50 by 30.
    popup.customLayouts = {{.positions = {{1, 2, 0}, {3, 4, 0}}, .addHeight = 7}};
}

void BuildSwitch(Builder root) {
    auto& popup = root.Add<SwitchPopup>();
    popup.buttons = {EndingButton(root.Child("First"), popup), EndingButton(root.Child("Second"), popup)};
}

void BuildGauge(Builder root) {
    auto& popup = root.Add<GaugePopup>();
    popup.btnOk = EndingButton(root.Child("Ok"), popup);
    popup.btnCancel = EndingButton(root.Child("Cancel"), popup);
    popup.gauge = root.Add<Ext::Quelt3D::UI::SpriteAnimatedGauge>();
    popup.gauge->gauge = root.Child("Gauge").Add<Ext::Quelt3D::UI::Gauge>();
}

struct ChoicePopups : testing::Test {
    template <class T>
    T& Open(Engine::Recipe recipe, const Shared<typename T::Params>& p) {
        // The name is the same for all recipes, so each call replaces the recipe that was
        // registered before it.
        Engine::Resources::RegisterPrefab("Prefab/Popup/Sample", std::move(recipe));
        return stage.Open<T>("Sample", p, [this](const Shared<Popup::Result>& ret) { result = ret; });
    }

    // Declared before the stage and so destroyed after it: a popup that ends while the stage is
    // torn down can still store its result.
    Shared<Popup::Result> result;
    Testing::Stage stage;
};

TEST_F(ChoicePopups, ItemsTakeTheLayoutOfTheirCountOrElseTheGrid) {
    const auto p = MakeShared<SelectPopup::Params>();
    p->items = {"a", "b", "c", "d", "e"};
    p->useCustomLayout = true;
    auto& popup = Open<SelectPopup>(BuildSelect, p);
    // Nodes are named by index and text. Index 3 in two columns is column 1, row 1, hence x = 50
    // and y = -30.
    EXPECT_EQ(popup.itemBase->Find("3.d")->GetTransform().LocalPosition(), Vec3(50, -30, 0));
    // Five items take three rows. The two rows after the first add 2 * 30 to a height of 100.
    EXPECT_EQ(popup.ContentsHeight(), 160);

    popup.Release();
    p->items = {"x", "y"};
    // The released popup is used again, so `popup` stays valid. The test stops here if it is not,
    // as the lines below read through that reference.
    ASSERT_EQ(&Open<SelectPopup>(BuildSelect, p), &popup);
    // The five items of the first opening must be gone.
    EXPECT_EQ(popup.itemBase->ChildCount(), 2);
    EXPECT_EQ(popup.itemBase->Find("1.y")->GetTransform().LocalPosition(), Vec3(3, 4, 0));
    // The custom layout adds its own 7 to the 100 instead of any rows.
    EXPECT_EQ(popup.ContentsHeight(), 107);
}

TEST_F(ChoicePopups, TheSelectionIsLimitedAnnouncedAndReported) {
    std::vector<int> selected, deselected;
    const auto p = MakeShared<SelectPopup::Params>();
    p->items = {"a", "b", "c"};
    // Out of range on purpose: with three items, 99 is limited to 2, and the -5 set later becomes
    // -1, which means no selection.
    p->selectedIdx = 99;
    p->selectCallback = [&](SelectPopup&, int index, const auto&) { selected.push_back(index); };
    p->deselectCallback = [&](SelectPopup&, int index, const auto&) { deselected.push_back(index); };

    auto& popup = Open<SelectPopup>(BuildSelect, p);
    popup.SetSelectedIndex(-5);
    popup.OnSelect(popup.itemBase->Find("1.b"));
    popup.Ok();
    EXPECT_THAT(selected, ElementsAre(2, -1, 1));
    // Only leaving item 2 is announced. Going from -1 to 1 deselects nothing.
    EXPECT_THAT(deselected, ElementsAre(2));
    EXPECT_EQ(result.As<SelectPopup::Result>()->selectedIdx, 1);
}

TEST_F(ChoicePopups, ASwitchReportsOnlyTheButtonThatEndedIt) {
    using Data = SwitchPopup::ButtonData;
    const auto p = MakeShared<SwitchPopup::Params>();
    // The empty text hides the first button, and the third entry has no button at all, as the
    // recipe makes two.
    p->buttonDatas = {Data(""), Data("Two"), Data()};

    auto& popup = Open<SwitchPopup>(BuildSwitch, p);
    EXPECT_FALSE(popup.GetBtnVisible(0));
    popup.GetButton(1).Button()->Click();
    EXPECT_EQ(result.As<SwitchPopup::Result>()->selectButton, 1);

    Open<SwitchPopup>(BuildSwitch, p).OnBack();
    // Going back reports -1 and not the choice of the opening before.
    EXPECT_EQ(result.As<SwitchPopup::Result>()->selectButton, -1);
}

TEST_F(ChoicePopups, AGaugeFollowsItsLatestCallbackAndCompletesOnce) {
    stage.Build([](Builder root) { root.Add<Ext::Quelt3D::CoroutineTaskManager>(); });
    float progress = 0.5f;
    int completions = 0;
    const auto p = MakeShared<GaugePopup::Params>();
    p->progressCallback = [&](GaugePopup&) { return progress; };
    p->completeCallback = [&](GaugePopup&) { ++completions; };

    auto& popup = Open<GaugePopup>(BuildGauge, p);
    EXPECT_EQ(popup.Progress(), 0.5f);
    EXPECT_TRUE(popup.BtnCancelVisible());

    // Anything past 1 counts as complete. Setting the callback must not complete the gauge within
    // the call; that is left to the next frames.
    progress = 3;
    popup.SetGaugeCallback(p->progressCallback);
    EXPECT_EQ(completions, 0);
    stage.Step(3);
    // The callback still returns 3 in each of these frames, but the completion is reported once,
    // and OK takes the place of Cancel.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(popup.BtnOkVisible());
    EXPECT_FALSE(popup.BtnCancelVisible());
}

}  // namespace
}  // namespace Program::View::Pop

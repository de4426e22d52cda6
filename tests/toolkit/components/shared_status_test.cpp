/*
 * Exercises the visible, active and show channels of a status shared by the components of one
 * node, and the component cache that sits beside it. A view built at height 12 is the common
 * starting point. Policies decide how a channel acts on the node, so the tests switch channels or
 * policies and then read the position, the status text or a trace of callbacks.
 */
#include "support/platform/world_test.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {
namespace {

using namespace Engine;

// These add nothing to their bases; they give the cache distinct types to look up.
class View : public UI::ManagedUIComponent {};
class Extra : public ManagedComponent {};

class Status : public Testing::WorldTest {
protected:
    Ref<View> view = Builder::Build("view", {}, [](Builder node) { node.At(0, 12).Add<View>(); })->Get<View>();
};

TEST_F(Status, DefaultChannelsSwitchTheNodeAndMoveItOutOfView) {
    view->SetShow(false);
    // Hiding twice must move the view once: 12 + 1,100,000 = 1,100,012. A second shift would also
    // break the return to 12.
    view->SetShow(false);
    EXPECT_EQ(view->CachedRectTransform()->LocalPosition().y, 1'100'012);
    view->SetVisible(false);
    EXPECT_EQ(view->Status()->ToString().substr(view->Status()->ToString().find("p_v")),
              "p_v:0, is_v:False, p_a:0, is_a:False, p_s:1, is_s:False}");

    view->SetShow(true);
    EXPECT_EQ(view->GetTransform().LocalPosition().y, 12);
}

TEST_F(Status, PoliciesOpenAndShutDownWhileOverridesDoNeither) {
    std::string trace;
    const auto functor = MakeShared<SharedStatus::StatusFunctor>();
    functor->opener = [&](SharedStatus&) { trace += "open "; };
    functor->setter = [&](SharedStatus&, bool) { trace += "set "; };
    // By the time the shutter runs, the new policy is already in place, which is why the trace
    // reads shut5 and not shut9.
    functor->shutter = [&](SharedStatus& status) { trace += "shut" + std::to_string(status.GetShowPolicy()) + ' '; };
    SharedStatus::RegistFunctor(9, functor);

    view->SetShowPolicy(9);
    view->SetShowPolicy(5);
    EXPECT_FALSE(view->IsShown());
    // An override takes over the setter without running opener or shutter. The node itself stays
    // active, as IsActivateWithoutOverride shows.
    view->Status()->OverrideActivatePolicyAtRuntime(functor);
    view->SetActive(false);
    EXPECT_TRUE(view->Status()->IsActivateWithoutOverride());
    EXPECT_EQ(trace, "open shut5 set ");

    EXPECT_THROW(view->SetShowPolicy(16), RangeError);
    // The registry outlives the test, while the callbacks hold a reference to the local trace, so
    // the entry must be cleared.
    SharedStatus::RegistFunctor(9, nullptr);
}

TEST_F(Status, TheCacheFindsAddsAndDropsComponents) {
    EXPECT_EQ(view->GetCacheIndex<Transform>(), 0);
    EXPECT_EQ(view->GetCachedComponent<UI::ISharedStatusUI>(), view);
    // With false, a missing component is reported as null and not added.
    EXPECT_FALSE(view->AddCachedComponent<Extra>(false));

    const Ref<Extra> extra = view->AddCachedComponent<Extra>(true);
    EXPECT_EQ(extra->Status(), view->Status());

    EXPECT_TRUE(view->RemoveCachedComponent<Extra>(true));
    EXPECT_FALSE(view->ContainsCache(extra));
    // The cache drops the component at once, but the object lives until the next step.
    EXPECT_TRUE(extra);
    Step();
    EXPECT_FALSE(extra);
}

}  // namespace
}  // namespace Ext::Quelt3D

/*
 * Tests ways of hiding graphics without switching their nodes off, and soft masking. The fixture
 * hangs an image below an image under a status whose visible and show channels both cull, with a
 * node without a graphic in between. From there the tests follow the cull graph as flags change,
 * as its last user leaves and as meshes are prepared in advance. The rest tests culling by a
 * rectangle and the sharing and return of materials.
 */
#include "platform/engine/graphics/image.h"
#include "support/platform/allocation_counter.h"
#include "support/platform/world_test.h"
#include "toolkit/components/shared_status_ui.h"
#include "toolkit/graphics/cull_graph.h"
#include "toolkit/graphics/cull_graph_optimizer.h"
#include "toolkit/graphics/rect_culling.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"

namespace {

using namespace Engine;
using namespace Ext::Quelt3D;
using namespace Ext::Quelt3D::UI;
using SharedStatusUI::VISIBLE_CULL;

class Culling : public Testing::WorldTest {
protected:
    Culling() {
        Builder::Build("Top", {}, [this](Builder root) {
            top = SharedStatus::Of(root).WithPolicies(VISIBLE_CULL, 0, VISIBLE_CULL);
            const Builder middleNode = root.Child("No graphic").Child("Middle");
            middle = middleNode.Add<Image>();
            leaf = middleNode.Child("Leaf").Add<Image>();
        });
    }

    Ref<SharedStatus> top;
    Ref<Image> middle, leaf;
};

TEST_F(Culling, AParentCullsItsBranchAndSparesWhatCullsItself) {
    const auto leafStatus = leaf->GetNode().Get<SharedStatus>();
    // Middle is the first child in the graph although it is a grandchild in the tree, since a node
    // without a graphic gets no place.
    EXPECT_EQ(SharedStatusUI::GetCullGraph(top)->GetChild(0)->GetGraphic(), middle);

    // Counting starts after the graph has been fetched; from here on, switching visibility must
    // not allocate.
    const Testing::AllocationCounter allocations;
    top->SetVisible(false);
    EXPECT_TRUE(leaf->Renderer().IsCulled());
    // The parent culls the leaf's renderer but leaves the leaf's own flag alone. That is how the
    // leaf can stay hidden later, when the parent returns and the leaf has hidden itself.
    EXPECT_TRUE(leafStatus->IsVisibled());

    leafStatus->SetVisible(false);
    top->SetVisible(true);
    EXPECT_FALSE(middle->Renderer().IsCulled());
    EXPECT_TRUE(leaf->Renderer().IsCulled());
    EXPECT_TRUE(leaf->IsActiveAndEnabled());
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(Culling, TheNodeGoesWithTheLastChannelThatUsesIt) {
    const auto graph = SharedStatusUI::GetCullGraph(top);
    // The show channel still culls, so the graph must survive this and go once that channel
    // changes too. The steps give a pending removal time to happen.
    top->SetVisiblePolicy(0);
    Step();
    EXPECT_TRUE(graph);

    top->SetShowPolicy(1);
    Step();
    EXPECT_FALSE(graph);
}

TEST_F(Culling, TheOptimizerBuildsCulledMeshesAndLeavesThemCulled) {
    top->SetVisible(false);
    // Marks the meshes for rebuilding while they are culled. The optimizer must build them without
    // revealing them, so that showing the top later leaves no mesh work to do.
    SharedStatusUI::GetCullGraph(top)->ReserveDirtyInHierarchy();
    auto& optimizer = top->GetNode().Add<CullGraphOptimizer>();
    optimizer.automatic = true;
    optimizer.Rebuild();
    Step();
    EXPECT_TRUE(leaf->Renderer().IsCulled());

    top->SetVisible(true);
    EXPECT_FALSE(leaf->IsMeshDirty());
}

TEST_F(Culling, ATargetThatOnlyTouchesTheRectangleIsOutside) {
    const Builder view(Node::Create("View"));
    auto& culling = view.Add<RectCulling>();
    culling.cullRectTrans = view.GetRectTransform();
    culling.Add(top);

    // Both rectangles are 100 wide, so at a distance of 100 their edges meet at 50 and nothing
    // overlaps. At 99 they share one unit, which is enough.
    for (const auto& [x, visible] : {std::pair{100.0f, false}, {99.0f, true}, {-100.0f, false}}) {
        top->GetRectTransform().SetAnchoredPosition({x, 0});
        Step();
        EXPECT_EQ(top->IsVisibled(), visible) << x;
    }

    culling.UpdateEnables();
    // After UpdateEnables, moving back to the centre changes nothing: the target stays hidden, as
    // it was at -100.
    top->GetRectTransform().SetAnchoredPosition({});
    Step();
    EXPECT_FALSE(top->IsVisibled());
}

TEST_F(Culling, ASoftMaskSharesOneMaterialAndGivesTheOriginalsBack) {
    const Builder view = Builder(Node::Create("View")).At(100, 0).Size(200, 50);
    auto& mask = view.Add<SoftMask>().Over(view, {20, 0});
    auto& group = top->GetNode().Add<SoftMaskElements>();
    group.AddElementsInHierarchy(top->GetTransform());
    // The leaf already came in with the hierarchy, so adding it again is refused.
    EXPECT_FALSE(group.AddElement(leaf));
    EXPECT_TRUE(mask.AddElements(group));
    EXPECT_FALSE(mask.AddElements(group));

    mask.UpdateMaterials();
    EXPECT_EQ(leaf->GetMaterial(), middle->GetMaterial());
    // The view is 200 by 50 around x 100. The scales are 1 / 100 and 1 / 25, and the offset is
    // -100 / 100 = -1, so x from 0 to 200 maps to -1 to 1.
    EXPECT_EQ(leaf->GetMaterial()->Vector(Material::ClipRange), Vec4(0.01f, 0.04f, -1, 0));
    // Half the width over the fade, 100 / 20 = 5; no fade vertically gives 0.
    EXPECT_EQ(leaf->GetMaterial()->Vector(Material::ClipSharpness), Vec4(5, 0, 0, 0));

    group.RemoveElement(leaf);
    EXPECT_EQ(leaf->GetMaterial(), Material::Default());
    // Removing one element restored that element alone; destroying the mask restores those still
    // in the group.
    mask.DestroyNow();
    EXPECT_EQ(middle->GetMaterial(), Material::Default());
}

}  // namespace

/*
 * Builds components that answer an index with a change of looks. Looks wraps a callable, and its
 * component folds an index outside the count into -1 before the callable sees it; OneOf is built
 * on that, while Tints hands its lists to IndexedColor.
 */
#include "scenes/kit/looks.h"

#include <utility>

#include "toolkit/components/indexed/indexed_values.h"

namespace Kit {

using Ext::Quelt3D::IndexableComponent;

namespace {

class ScriptedLooks : public IndexableComponent {
public:
    ScriptedLooks(int count, Engine::Delegate<void(int)> apply) : count_(count), apply_(std::move(apply)) {}

    int Count() const override { return count_; }

protected:
    void OnApply() override { apply_(Index() >= 0 && Index() < count_ ? Index() : -1); }

private:
    int count_;
    Engine::Delegate<void(int)> apply_;
};

}  // namespace

IndexableComponent& Looks(Builder node, int count, Engine::Delegate<void(int)> apply) {
    return node.Add<ScriptedLooks>(count, std::move(apply));
}

IndexableComponent& OneOf(Builder node, std::vector<Ref<Engine::Node>> nodes) {
    // Read before the capture below moves the vector away.
    const int count = static_cast<int>(nodes.size());
    return Looks(node, count, [nodes = std::move(nodes)](int index) {
        // With three nodes, 1 keeps the second active, while 3 arrives as -1 and turns all off.
        // Comparing nodes, not positions, keeps a node listed twice active for both its indices.
        const Ref<Engine::Node> chosen = index >= 0 ? nodes[static_cast<size_t>(index)] : nullptr;
        for (const Ref<Engine::Node>& each : nodes) {
            if (each) each->SetActive(each == chosen);
        }
    });
}

IndexableComponent& Tints(Builder node, std::vector<Ref<Engine::Graphic>> targets, std::vector<Color> colors) {
    return node.Add<Ext::Quelt3D::UI::IndexedColor>().With(std::move(targets), std::move(colors));
}

}  // namespace Kit

#pragma once

#include <optional>

#include "views/popups/notice_popup.h"

namespace Program::View::Pop {

/// A notice with items to choose one from, in a grid or at places that the template fixes.
class SelectPopup : public NoticePopup {
public:
    using SelectCallback = Delegate<void(SelectPopup&, int index, const Ref<SharedStatus>& item)>;

    struct Params : NoticePopup::Params {
        std::vector<std::string> items;
        int selectedIdx = -1;
        SelectCallback createItemCallback, selectCallback, deselectCallback;
        Delegate<void(SelectPopup&, const Ref<Engine::Node>& clicked)> extraEventCallback;
        bool useStatic = false;        ///< The items are the children of `itemBase`, named "0.…", "1.…" and so on.
        bool useCustomLayout = false;  ///< Counts when a layout has exactly one position for each item.
        bool useScrollCulling = false;
    };

    struct Result : Popup::Result {
        std::string ToString() const override;

        int selectedIdx = -1;
    };

    struct Layout {
        std::vector<Engine::Vec3> positions;
        float addHeight = 0;  ///< Added to the height of the contents.
    };

    // Set by the scene.
    Ref<Engine::Node> itemBase;
    Shared<Engine::Prefab> itemPrefab;
    Engine::Vec2 itemStartPos{};
    std::vector<Layout> customLayouts;
    int itemColumnCount = 0;  ///< 0 or less makes one endless row.
    Engine::Vec2 itemSize{};  ///< The step from one item to the next.

    const std::vector<std::string>& Items() const { return items_; }
    const std::vector<Ref<SharedStatus>>& ItemObjs() const { return itemObjs_; }

    /// -1 for none.
    int SelectedIndex() const { return selectedIndex_; }
    /// An index past the items selects the last. The select callback also hears of a cleared selection.
    void SetSelectedIndex(int index);
    std::optional<std::string> SelectedItem() const;
    Ref<SharedStatus> SelectedItemObject() const;
    void Deselect();

    /// What the template wires an item's click to, with the item's node.
    void OnSelect(const Ref<Engine::Node>& item);
    void OnClickExtra(const Ref<Engine::Node>& clicked);

protected:
    Shared<Popup::Result> CreateResult() override { return MakeShared<Result>(); }
    void SetupResult(Popup::Result& ret) override;
    void OnBuild() override;
    void OnRelease() override;

private:
    int ItemCount() const { return static_cast<int>(items_.size()); }
    void AdoptStaticItems(const Params& p);
    void CreateItems(const Params& p);
    const Layout* FindLayout() const;
    int RowOf(int index) const { return itemColumnCount > 0 ? index / itemColumnCount : 0; }
    Engine::Vec3 GridPosition(int index) const;
    void DropItems();

    std::vector<std::string> items_;
    std::vector<Ref<SharedStatus>> itemObjs_;
    std::vector<Ref<Engine::Node>> clones_;
    int selectedIndex_ = -1;
};

}  // namespace Program::View::Pop

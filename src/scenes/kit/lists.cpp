/*
 * Turns a node and a view into a scrolling list, a pager, a carousel or a row of tabs. The lists
 * with recycled cells go through AddScroller, which clips a child node, adds the scroller and
 * wraps the caller's recipe in a prefab; each public function then adds what sets it apart, such
 * as a scrollbar, page turning or snapping. PageScroller, MenuNavigator and PageDots build a fixed
 * number of parts at once instead.
 */
#include "scenes/kit/lists.h"

#include <string>

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/controls/scrollbar.h"
#include "platform/engine/graphics/rect_mask.h"
#include "scenes/kit/widgets.h"
#include "toolkit/animation/snap_tweener.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/input/drag_snap.h"
#include "toolkit/input/routed_scroll_rect.h"
#include "toolkit/layout/boxes.h"
#include "views/lists/cover_flow/base_cover_flow_cell_view.h"
#include "views/lists/cover_flow/base_cover_flow_list_view.h"
#include "views/lists/menus/base_menu_navigator.h"
#include "views/lists/menus/selective_navigator.h"
#include "views/lists/paging/base_page_list_view.h"
#include "views/lists/paging/base_page_scroller.h"
#include "views/lists/scroller/rolvane_scroller_ext.h"

namespace Kit {

namespace UI = Ext::Quelt3D::UI;

using Engine::Axis;
using Engine::Recipe;
using Engine::ScrollView;

namespace {

/// Where a list's arithmetic takes a cell to be measured from.
constexpr Vec2 LEADING_CORNER{0, 1};

constexpr float FLICK_PIXELS = 48;
/// Long enough to count as a flick on the smallest screen.
constexpr float WHEEL_FLICK = 72;

/// Gives the scroller's node.
Builder AddScroller(Builder node, Common::BaseListView& view, Axis direction, const ListStyle& style, Recipe cell) {
    const Builder viewport = node.Child("Scroller").Fill();
    viewport.Add<Engine::RectMask>();
    if (style.inPager) {
        viewport.Add<UI::RoutedScrollRect>();
    } else {
        if (style.isNested) viewport.Add<UI::RoutedScrollRect>();
        viewport.Ensure<ScrollView>();
    }

    auto& scroller = viewport.Add<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();
    scroller.direction = direction;
    scroller.spacing = style.spacing;
    scroller.padding = style.padding;

    // Takes the node's size as it is now and replaces the part along the list: a vertical list 600
    // wide with cells of 88 gives 600 x 88. The node must be placed and sized before this runs.
    Vec2 size = node.GetRectTransform().Size();
    size[Engine::Index(direction)] = style.cellLength;

    view.scroller = scroller;
    view.paddingCount = 0;
    // The size and the recipe are held by value, because cells are made long after this function
    // returns.
    view.cellViewPrefab = Engine::MakePrefab("Cell", [size, cell = std::move(cell)](Builder root) {
        cell(root.Pivot(LEADING_CORNER.x, LEADING_CORNER.y).Size(size));
    });
    return viewport;
}

/// Pads both ends, at every binding, so that the first and the last cell can reach the middle.
void PadToMiddle(Common::BaseListView& view, float cellLength) {
    view.baseScrollRectSize = cellLength;
    view.dynamicPaddingNormalizedOffset = {1, 1, 1, 1};
}

UI::DragSnap& AddPageTurning(Builder viewport, Axis direction, float step) {
    auto& scroll = viewport.Ensure<ScrollView>();
    // Without inertia, leftover speed does not compete with the snap over where the page comes to
    // rest.
    scroll.inertia = false;
    scroll.wheelSwipes = true;
    scroll.wheelStep = WHEEL_FLICK;

    using Direction = UI::DragSnap::DirectionEnum;
    auto& snap = viewport.Add<UI::DragSnap>();
    snap.direction = direction == Axis::Horizontal ? Direction::Horizontal : Direction::Vertical;
    snap.itemSize = step;
    snap.fastSwipeThresholdDistance = FLICK_PIXELS;
    return snap;
}

void AddScrollbar(Builder node, Builder viewport) {
    // Lies in the 20 units just outside the right edge. The thumb is inset by 8 on both sides, so
    // it looks 4 wide while the handle keeps the full 20.
    const Builder track = node.Child("Scrollbar").FillY(4, 4).Right(-20).Width(20);
    const Builder handle = track.Child("Handle").Fill();
    Shield(track);

    auto& bar = track.Add<Engine::Scrollbar>();
    bar.handle = handle;
    bar.targetGraphic = Plate(handle.Child("Thumb").Fill(8, 0, 8, 0), MUTED.WithAlpha(0.45f), Engine::Shape::ROUND);
    viewport.Ensure<ScrollView>().verticalScrollbar = bar;

    const Ref scroller = viewport.Ensure<Engine::ListScroller>();
    // The check hangs on the list's node and not on the track, since it has to bring the track
    // back after hiding it.
    KeepUp(node, [scroller, track = Ref(track.GetNode())] { track->SetActive(scroller->ScrollLength() > 0); });
}

/// A row whose elements can stretch to its height.
UI::RectBox& TallRow(Builder node, UI::AlignedBox::ALIGN align, float spacing) {
    UI::RectBox& row = UI::Boxes::Row(node, align, spacing);
    Builder(row.alignBase->GetNode()).FillY();
    return row;
}

}  // namespace

void VerticalList(Builder node, Common::BaseListView& view, const ListStyle& style, Recipe cell) {
    // The scroller is built first, as an argument, because the scrollbar needs its viewport.
    AddScrollbar(node, AddScroller(node, view, Axis::Vertical, style, std::move(cell)));
}

void HorizontalList(Builder node, Common::BaseListView& view, const ListStyle& style, Recipe cell) {
    AddScroller(node, view, Axis::Horizontal, style, std::move(cell));
}

UI::SoftMask& FitStrip(Builder node, Common::BaseListView& view, float step) {
    const Vec2 widest = node.GetRectTransform().Size();
    // Read from the scroller, so the list must have been built on this node before the call.
    const auto margin = static_cast<float>(view.scroller->padding.left);

    KeepUp(node, [list = Ref(view), step, margin, widest] {
        const auto cells = static_cast<float>(list->scroller->CellCount());
        // With a step of 100, a margin of 12 and a node 600 wide, three cells give 324, while six
        // would need 624 and are held at 600, where the strip scrolls. An empty list keeps the
        // width it had.
        if (cells > 0) list->CachedRectTransform()->SetWidth(std::min(step * cells + 2 * margin, widest.x));
    });

    // Keeps the full width while the node narrows, so the cells of a short strip stay clear of the
    // fading ends.
    const Builder area = node.Child("Mask").Size(widest);
    return area.Add<UI::SoftMask>().Over(area, {margin, 0});
}

void PageList(Builder node, Common::BasePageListView& view, const PageStyle& style, Recipe page) {
    const Builder viewport =
        AddScroller(node, view, style.direction, {style.pageLength, style.spacing}, std::move(page));
    // One turn covers a page and its gap, 928 + 32 = 960; without the gap each turn would stop 32
    // short, and the error would add up.
    view.pageDragSnap = AddPageTurning(viewport, style.direction, style.pageLength + style.spacing);
    PadToMiddle(view, style.pageLength);
}

void CoverFlow(Builder node, Common::BaseCoverFlowListView& view, const CoverFlowStyle& style, Recipe item) {
    const auto cell = [item = std::move(item)](Builder root) {
        // The order matters: the recipe builds on "Face", so that must exist first, and the cell
        // view that takes the face as a follower exists only once the recipe has run.
        const Builder face = root.Pivot(0.5f, 0.5f).Child("Face").Fill();
        item(root);
        root.GetNode().Get<Common::BaseCoverFlowCellView>()->scaleFollowers.push_back(face);
    };
    // Any spacing would move the snap place off the middle.
    const Builder viewport = AddScroller(node, view, Axis::Horizontal, {style.itemLength, 0}, cell);
    PadToMiddle(view, style.itemLength);

    view.baseSize = style.itemLength;
    // The view wants the part that is taken off, so a side scale of 0.74 becomes 0.26.
    view.downScale = 1 - style.sideScale;
    view.applyScale = true;
    view.interpolator = Ext::Quelt3D::Easing::SineEaseInOut;

    auto& scroll = viewport.Ensure<ScrollView>();
    scroll.speedKeptPerSecond = 0.02f;
    scroll.wheelSwipes = true;
    // A little over half an item, 187 of 340, so one wheel step passes the halfway point and the
    // snap goes on to the next item rather than back.
    scroll.wheelStep = style.itemLength * 0.55f;

    auto& snap = viewport.Add<UI::SnapTweener>();
    snap.direction = UI::SnapTweener::DirectionEnum::Horizontal;
    snap.snapThresholdDistance = 400;
    snap.snapWatchOffset = snap.scrollOffset = snap.cellOffset = 0.5f;
    view.snapTweener = snap;
}

void PageScroller(Builder node, Common::BasePageScroller& view, int count, const PartRecipe& page, bool clips) {
    const Vec2 size = node.GetRectTransform().Size();
    const Builder viewport = node.Child("Scroller").Fill();
    const Builder content = viewport.Child("Pages").Size(size);
    if (clips) viewport.Add<Engine::RectMask>();

    auto& scroll = viewport.Add<ScrollView>();
    scroll.content = content;
    scroll.vertical = false;

    auto& holder = content.Add<Common::BasePageHolder>();
    holder.rectBox = TallRow(content, UI::AlignedBox::ALIGN::LeftOrBottom, 0);
    for (int index = 0; index < count; ++index) {
        const Builder part = UI::Boxes::Element(*holder.rectBox, "Page" + std::to_string(index)).Size(size);
        // Runs before Ensure below, so that a subclass of BasePageElement added by the recipe is
        // used and a plain one fills in otherwise.
        page(part, index);
        holder.pages.push_back(part.Ensure<Common::BasePageElement>());
    }

    view.scrollRect = scroll;
    view.holder = holder;
    view.pageDragSnap = AddPageTurning(viewport, Axis::Horizontal, size.x);
    view.cellOffset = 0;
    view.tweenTime = 0.28f;
    view.tweenProperties = Ext::Quelt3D::Easing::CubicEaseOut;
    // Comes last, when the holder has its pages, because the content was sized for a single page
    // above.
    view.ResetContentSize();
}

void MenuNavigator(Builder node, Common::BaseMenuNavigator& view, int count, const PartRecipe& tab) {
    const Builder row = DefaultSize(node, {100, TOUCH}).Child("Tabs").Fill();
    auto& holder = row.Add<Common::BaseMenuHolder>();
    holder.rectBox = TallRow(row, UI::AlignedBox::ALIGN::Center, 8);
    holder.SetAutoAlignment(true);

    for (int index = 0; index < count; ++index) {
        const Builder part = UI::Boxes::Element(*holder.rectBox, "Tab" + std::to_string(index));
        // The first tab starts at the selected width and the others at the base width, which is
        // why the view's sizes must be set before this call.
        tab(part.FillY().Width(index == 0 ? view.MaxSize() : view.baseSize), index);

        auto& element = part.Ensure<Common::BaseContentsElement>();
        // A button that the element already has wins, then one found among the tab's children;
        // only a tab with neither is made pressable as a whole.
        if (!element.button) element.button = part.GetNode().GetInChildren<Common::CommonButton>();
        if (!element.button) element.button = AsCommon(Pressable(part));
        holder.menuElements.push_back(element);
    }

    view.holder = holder;
    view.tweenProperties = Ext::Quelt3D::Easing::CubicEaseOut;
}

Common::SelectiveNavigator& PageDots(Builder node, int capacity) {
    constexpr float DOT = 10;

    // Allows a dot and a gap for each place: five take 100, where the dots and the gaps between
    // them need 90.
    auto& dots = DefaultSize(node, {2 * DOT * static_cast<float>(capacity), DOT}).Add<Common::SelectiveNavigator>();
    dots.rectBox = UI::Boxes::Row(node, UI::AlignedBox::ALIGN::Center, DOT);
    for (int index = 0; index < capacity; ++index) {
        const Builder dot = UI::Boxes::Element(*dots.rectBox, "Dot" + std::to_string(index)).Size(DOT, DOT).Inactive();
        dots.elements.push_back(Tints(dot, {Plate(dot, LINE, Engine::Shape::ROUND)}, {LINE, BRASS}));
    }
    return dots;
}

}  // namespace Kit

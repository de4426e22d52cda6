#pragma once

#include "platform/engine/layout/axis.h"
#include "platform/engine/layout/padding.h"
#include "scenes/kit/palette.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
}

namespace Program::View::Common {
class BaseCoverFlowListView;
class BaseListView;
class BaseMenuNavigator;
class BasePageListView;
class BasePageScroller;
class SelectiveNavigator;
}  // namespace Program::View::Common

namespace Kit {

namespace Common = Program::View::Common;

// Lists. `node` carries `view` and is the viewport; it gets a child "Scroller" that clips the cells. The recipe `cell`
// adds the cell's view and its widgets to a root that is sized along the list and stretched across it. It runs again
// for every cell, long after the scene is built, so it must capture no Builder.
//
//     Builder rows = page.Child("Posts").Fill(48, 160, 48, 0);
//     Kit::VerticalList(rows, rows.Add<PostListView>(), {.cellLength = 88}, BuildPostCell);

struct ListStyle {
    float cellLength = 72;
    float spacing = 8;
    Engine::Padding padding = {};
    bool isNested = false;  ///< A drag across it goes to the list that it lies in.
    bool inPager = false;   ///< Hands drags across the list on to whatever holds it.
};

/// While its rows overflow, it shows a thin scrollbar just outside its right edge.
void VerticalList(Builder node, Common::BaseListView& view, const ListStyle& style, Engine::Recipe cell);
void HorizontalList(Builder node, Common::BaseListView& view, const ListStyle& style, Engine::Recipe cell);
/// Narrows a horizontal list of cells `step` apart while they do not fill its node, which so keeps them centred. Gives
/// the mask that fades them at the ends of a strip that has to scroll.
Ext::Quelt3D::UI::SoftMask& FitStrip(Builder node, Common::BaseListView& view, float step);

struct PageStyle {
    float pageLength = 928;
    float spacing = 32;
    Engine::Axis direction = Engine::Axis::Horizontal;
};

/// The selected page rests in the middle, however long the node is; its neighbours show in what is left.
void PageList(Builder node, Common::BasePageListView& view, const PageStyle& style, Engine::Recipe page);

struct CoverFlowStyle {
    float itemLength = 340;   ///< From one item's middle to the next.
    float sideScale = 0.74f;  ///< Of the items beside the focused one.
};

/// A horizontal carousel with the focused item in the middle. The recipe adds a BaseCoverFlowCellView to the root and
/// builds on the root's child "Face", which is what shrinks.
void CoverFlow(Builder node, Common::BaseCoverFlowListView& view, const CoverFlowStyle& style, Engine::Recipe item);

/// Builds one of a fixed number of parts, there and then.
using PartRecipe = Engine::Delegate<void(Builder part, int index)>;

/// A horizontal pager over `count` pages ("Page0" and on), each as large as the node, whose size must be fixed. The
/// recipe may add a subclass of BasePageElement. Without `clips` the neighbouring pages show beside the node.
void PageScroller(Builder node, Common::BasePageScroller& view, int count, const PartRecipe& page, bool clips = true);

/// A centred row of `count` tabs ("Tab0" and on), as high as the node, the first one selected. Set the view's
/// `baseSize` and `maxSizeRatio` first. The recipe may add a subclass of BaseContentsElement; a tab that it does not
/// make a button of is made Pressable.
void MenuNavigator(Builder node, Common::BaseMenuNavigator& view, int count, const PartRecipe& tab);

/// A centred row of up to `capacity` dots, which shows none until it is Reset.
Common::SelectiveNavigator& PageDots(Builder node, int capacity);

}  // namespace Kit

#pragma once

#include <vector>

#include "screens/cards/selection_strip.h"
#include "screens/cards/touch_locks.h"
#include "screens/collection/composer_view_data.h"
#include "views/lists/template_controller.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
class SoftMaskElements;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

class ComposerButton : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Image> picture;
};

/// The cell of the composer strip, around one portrait.
class ComposerCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<ComposerButton> view;
    Ref<Ext::Quelt3D::UI::SoftMaskElements> maskElems;

    // Set by the list.
    Action onClick;

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;

private:
    void ShowComposer(const Shared<ComposerViewData>& composer, int index);
};

/// The highlight that moves onto the selected portrait, and shows it anew.
class ComposerSelection : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Image> picture;
    Ref<Engine::RectTransform> fx;  ///< Every cell of the strip is as wide as this.

    const Ref<ComposerCellView>& Selected() const { return selected_; }
    /// None hides it.
    void Select(Ref<ComposerCellView> target);
    Engine::Vec2 FXSize() const;

private:
    Ref<ComposerCellView> selected_;
};

/// The strip of small portraits under the cards.
class ComposerListView : public Common::SelectionStrip {
public:
    /// It carries the composer's index.
    enum class Event { Select };

    class Controller : public TemplateController<ComposerViewDatas, ComposerViewData> {
    public:
        using TemplateController::TemplateController;

        float GetCellViewSize(Engine::ListScroller& scroller, int dataIndex) override;

    protected:
        Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
        void OnResetViewData() override;
    };

    // Set by the scene.
    std::vector<Ref<ComposerCellView>> preloadedCellViews;
    Ref<ComposerSelection> selectedComposer;
    Ref<Ext::Quelt3D::UI::SoftMask> mask;
    Ref<Ext::Quelt3D::UI::SoftMaskElements> maskElems;  ///< Those outside the cells.
    Common::TouchLocks touchLocks;

    /// Null until the list is bound.
    Shared<ComposerViewDatas> Composers() const;
    /// Brings the selected portrait into view, over `animTime` seconds, unless it is there.
    void ResetSelectedPosition(float animTime);

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit

#pragma once

#include "screens/tour/stage_progress_button.h"
#include "views/lists/base_cell_view.h"

namespace Ext::Quelt3D::UI {
class SoftMaskElements;
}

namespace Program::View::Content::TourPlay::TourPlayUnit {

/// The cell of the progress strip, around one stage's button.
class StageProgressCellView : public Common::BaseCellView {
public:
    class Controller;

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::SoftMaskElements> maskElems;
    Ref<StageProgressButton> view;

    // Set by the list.
    Action onClick;

    /// Whether the highlight sits on it.
    bool IsSelected() const;
    /// Takes the highlight if `index` is the list's selection, and otherwise gives it up.
    void UpdateSelection(int index);

protected:
    void OnAwake() override;
    std::unique_ptr<BaseCellView::Controller> OnCreateController() override;
};

/// The highlight that moves onto the selected stage's button and takes on its looks.
class StageProgressSelection : public StageProgressLooks {
public:
    // Set by the scene.
    Ref<Engine::RectTransform> fx;  ///< Every cell of the strip is as wide as this.

    const Ref<StageProgressCellView>& Selected() const { return selected_; }
    /// None hides it.
    void Select(Ref<StageProgressCellView> target);
    Engine::Vec2 FXSize() const;

private:
    Ref<StageProgressCellView> selected_;
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit

/*
 * Declares a list of tour packs and the cell it is made of. The cell passes its records on to a
 * SelectTourLabel, and its presses come back to the list, which reports them as events. Drags
 * bypass the events and go straight to two actions that the owner sets.
 */
#pragma once

#include "platform/engine/input/pointer_listeners.h"
#include "screens/lobby/select_tour/select_tour_view_data.h"
#include "views/lists/base_cell_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

class SelectTourCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<SelectTourLabel> selectTourLabel;

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;
};

/// The tour packs in a plain row.
class SelectTourListView : public Common::BaseListView, public Engine::DragListener {
public:
    using Controller = TemplateController<SelectTourViewDatas, SelectTourViewData>;

    /// Carries the pack's index.
    enum class Event { Select };

    // Set by the owner.
    Action onBeginDragListener, onEndDragListener;

    // The index is read from the cell at the moment of the press, so it names the record the cell
    // stands for then.
    void OnSelectTour(const SelectTourCellView& cell) { DoEvent(Event::Select, cell.dataIndex); }
    void WhenDragBegins(const Engine::PointerEvent&) override { onBeginDragListener(); }
    void WhenDragEnds(const Engine::PointerEvent&) override { onEndDragListener(); }

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit

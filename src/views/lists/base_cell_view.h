#pragma once

#include <memory>

#include "platform/engine/controls/list_cell.h"
#include "toolkit/components/shared_status.h"
#include "views/lists/base_list_view.h"

namespace Engine {
class LayoutElement;
}

namespace Program::View::Common {

/// The root component of a list's cell. Cells are recycled, so their controller (cell_controller.h) sets every widget
/// at each fill, and listeners are bound once, in OnAwake.
class BaseCellView : public Engine::ListCell, public Ext::Quelt3D::UI::ISharedStatusUI {
public:
    class Controller;
    template <class Datas, class Data>
    class GenericController;

    // Set by the scene.
    Ref<Engine::LayoutElement> layoutElement;  ///< Optional.

    BaseCellView();
    ~BaseCellView() override;

    const Ref<Engine::LayoutElement>& LayoutElement() const { return layoutElement; }

    void RefreshCellView() override;

    /// None when it is no T. A cell that has not yet been active gets its controller now.
    template <class T>
    Ref<T> ToCellController() {
        return dynamic_cast<T*>(EnsureController());
    }

    /// The list that filled this cell; none before that, and when it is no T.
    template <class T>
    Ref<T> ToListView() const {
        return dynamic_cast<T*>(FindListView());
    }

    void RebuildStatus(const Ref<SharedStatus>& overrideStatus = {}) override;
    Ref<SharedStatus> Status() const override { return sharedStatus_; }

protected:
    void WhenPlaced() override { RebuildStatus(); }
    void WhenCreated() override;

    virtual void OnAwake() {}
    virtual std::unique_ptr<Controller> OnCreateController() = 0;

private:
    Controller* EnsureController();
    BaseListView* FindListView() const;

    Ref<SharedStatus> sharedStatus_;
    std::unique_ptr<Controller> controller_;
};

}  // namespace Program::View::Common

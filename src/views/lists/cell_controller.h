#pragma once

#include <vector>

#include "views/lists/base_cell_view.h"
#include "views/lists/list_controller.h"

namespace Program::View::Common {

/// Fills one cell's widgets.
class BaseCellView::Controller : public Engine::Tracked {
public:
    explicit Controller(BaseCellView& cellView) : cellView_(cellView) {}

    BaseCellView& CellView() const { return cellView_; }

    const Ref<BaseListView::Controller>& ListController() const { return listController_; }
    void SetListController(Ref<BaseListView::Controller> listController) {
        listController_ = std::move(listController);
    }

    // Each is none when it is no T.
    template <class T>
    Ref<T> ToCellView() const {
        return dynamic_cast<T*>(&cellView_);
    }
    template <class T>
    Ref<T> ToListController() const {
        return listController_.As<T>();
    }

    /// The cell's item slots.
    virtual int Count() const { return 1; }
    virtual void RefreshCellView() = 0;

private:
    BaseCellView& cellView_;
    Ref<BaseListView::Controller> listController_;
};

/// A cell controller that takes its records from the list controller of the same two types.
template <class Datas, class Data>
class BaseCellView::GenericController : public Controller {
public:
    using Controller::Controller;

    Ref<BaseListView::GenericController<Datas, Data>> ToGenericListController() const {
        return ToListController<BaseListView::GenericController<Datas, Data>>();
    }

    void RefreshCellView() override {
        const BaseCellView& cell = CellView();
        UpdateViews(ToGenericListController()->GetViewDataByDataIndex(cell.dataIndex), cell.dataIndex, cell.cellIndex);
    }

    void UpdateViews(const std::vector<Shared<Data>>& viewDatas, int dataIndex, int cellIndex) {
        for (int slot = 0; slot < Count(); ++slot) {
            const Shared<Data> record = slot < std::ssize(viewDatas) ? viewDatas[slot] : nullptr;
            UpdateView(slot, record, dataIndex, cellIndex);
        }
    }

    /// Fills item slot `index`; a null record leaves it empty. The cell's own two indexes are not yet up to date.
    virtual void UpdateView(int index, const Shared<Data>& viewData, int dataIndex, int cellIndex) = 0;
};

}  // namespace Program::View::Common

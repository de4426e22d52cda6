#pragma once

#include <string>

#include "views/lists/cell_controller.h"

namespace Program::View::Common {

/// The usual list controller: every cell is made from the list's template, is as long as that, and is named after its
/// index. With this header a list needs no other of the framework.
template <class Datas, class Data>
class BaseListView::TemplateController : public GenericController<Datas, Data> {
public:
    using GenericController<Datas, Data>::GenericController;

    float GetCellViewSize(Engine::ListScroller&, int /*dataIndex*/) override { return this->TemplateLength(); }

    Ref<Engine::ListCell> GetCellView(Engine::ListScroller& scroller, int dataIndex, int cellIndex) override {
        const Ref<BaseCellView> cell = TakeCell(scroller, dataIndex);
        cell->GetNode().SetName(std::to_string(dataIndex));

        const auto filler = cell->ToCellController<BaseCellView::GenericController<Datas, Data>>();
        filler->SetListController(this);
        filler->UpdateViews(this->GetViewDataByDataIndex(dataIndex), dataIndex, cellIndex);
        return cell;
    }

protected:
    /// Override it to draw on preloaded cells, or to hand a cell something before it is filled.
    virtual Ref<BaseCellView> TakeCell(Engine::ListScroller& scroller, int /*dataIndex*/) {
        return scroller.TakeCell(this->ListView().cellViewPrefab).template As<BaseCellView>();
    }
};

}  // namespace Program::View::Common

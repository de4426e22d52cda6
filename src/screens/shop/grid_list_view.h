#pragma once

#include <array>
#include <string>

#include "screens/shop/spring_list_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Shop {

/// Offers in rows that are read from left to right. Each cell is a column, whose slot nodes are named "0", "1" and so
/// on from the top.
class GridListView : public SpringListView {
public:
    /// The column and the slot of a click. Every click of a list delivers the same object.
    using ClickArg = Shared<std::array<int, 2>>;

    /// Spreads a short list over `LEAST_COLUMNS` before it starts a second row.
    template <class Datas, class Data, class Cell, int LEAST_COLUMNS>
    class GridController : public TemplateController<Datas, Data> {
    public:
        explicit GridController(GridListView& grid) : TemplateController<Datas, Data>(grid), grid_(grid) {}

        int GetStride() const override { return grid_.columnCount; }
        bool IsCrossSectional() const override { return true; }
        int GetCrossSectionalStride() const override { return LEAST_COLUMNS; }

    protected:
        Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override {
            const auto cell = TemplateController<Datas, Data>::TakeCell(scroller, dataIndex);
            cell.template As<Cell>()->onClick = {&grid_, &GridListView::OnClick};
            return cell;
        }

    private:
        GridListView& grid_;
    };

    // Set by the scene.
    int columnCount = 2;  ///< Slots to a column, and so the number of rows.

    /// Raises event 0, which is each grid's Click.
    void OnClick(const Engine::Component& cell, const Engine::Component& button) {
        *onClickArgBuffer_ = {std::stoi(cell.Name()), std::stoi(button.GetNode().Parent()->Name())};
        DoEvent(0, onClickArgBuffer_);
    }

private:
    ClickArg onClickArgBuffer_ = MakeShared<std::array<int, 2>>();
};

}  // namespace Program::View::Content::Shop

#pragma once

#include <memory>

#include "views/lists/cell_controller.h"

namespace Program::View::Common {

/// The controller of a cell that shows one record and keeps no state: `show(record, dataIndex)` fills the cell.
template <class Datas, class Show>
std::unique_ptr<BaseCellView::Controller> ShowRecordsWith(BaseCellView& cell, Show show) {
    using Record = typename Datas::Record;
    using Base = BaseCellView::GenericController<Datas, typename Record::element_type>;

    class RecordController final : public Base {
    public:
        RecordController(BaseCellView& owner, Show fill) : Base(owner), show_(std::move(fill)) {}

        void UpdateView(int, const Record& record, int dataIndex, int) override { show_(record, dataIndex); }

    private:
        Show show_;
    };
    return std::make_unique<RecordController>(cell, std::move(show));
}

}  // namespace Program::View::Common

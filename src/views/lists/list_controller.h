#pragma once

#include <vector>

#include "views/lists/base_list_view.h"
#include "views/lists/jump_task.h"
#include "views/lists/view_datas.h"

namespace Program::View::Common {

/// Answers the scroller for one list: how many cells it has, which records each shows, and how it is padded.
class BaseListView::Controller : public Engine::Tracked, public Engine::ListSource {
public:
    explicit Controller(BaseListView& listView) : listView_(listView), jumpTask_(listView) {}

    BaseListView& ListView() const { return listView_; }
    const Ref<Engine::ListScroller>& Scroller() const { return listView_.scroller; }

    /// None when the list is no T.
    template <class T>
    Ref<T> ToListView() const {
        return dynamic_cast<T*>(&listView_);
    }

    int GetNumberOfCells(Engine::ListScroller& scroller) override;
    virtual int GetViewDataCount() const = 0;

    /// Whether there are records. The scroller is enabled only while there are.
    virtual bool CheckValidate();
    virtual void Refresh() { Scroller()->RefreshCells(); }

    virtual float Position() const { return Scroller()->Position(); }
    virtual void SetPosition(float position) { Scroller()->SetPosition(position); }

    /// Records to a cell.
    virtual int GetStride() const { return 1; }
    /// Whether consecutive records go to consecutive cells, as in a grid that is read along the scroll direction.
    virtual bool IsCrossSectional() const { return false; }
    /// The cells over which a short cross-sectional list is spread.
    virtual int GetCrossSectionalStride() const { return 1; }
    /// The stride; in a cross-sectional list, the distance between the records of one cell.
    virtual int GetCurrentStride() const;

    /// Says that the list follows its area. The padding is applied either way.
    virtual bool UseDynamicPadding() const { return false; }
    /// Adds to the scene's padding what the viewport's present length calls for.
    void UpdatePaddingDynamically();
    /// What that last added.
    const Engine::Padding& DeltaPadding() const { return deltaPadding_; }

    /// Dropped unless the list is active and enabled.
    void SetFocus(int index, FocusJump jump = {});
    void StopJumpScrolling() { jumpTask_.StopJumpScrolling(); }

protected:
    /// Where a list that was bound anew starts, from 0 (its start) to 1 (its end).
    virtual float OnResetPosition() { return 0; }
    /// Follows each new binding.
    virtual void OnResetViewData() {}
    virtual void DoSetFocus(int index, FocusJump jump) { jumpTask_.SetFocus(index, std::move(jump)); }

    /// Shows records that were just bound.
    void Rebind();

    /// The length of the list's cell template along the scroll direction.
    float TemplateLength() const;

private:
    bool IsShortCrossSection() const;
    int FullCellCount() const;

    BaseListView& listView_;
    bool isFirst_ = true;
    Engine::Padding basePadding_, deltaPadding_;
    float baseScrollOffset_ = 0;
    JumpTask jumpTask_;
};

/// A controller that is bound to one `Datas`, which is a ViewDatas<Data> or derives from it.
template <class Datas, class Data>
class BaseListView::GenericController : public Controller {
public:
    using Controller::Controller;

    /// Null until the first binding.
    const Shared<Datas>& ViewDatasReference() const { return viewDatasReference_; }

    void ResetByViewDataReference(Shared<Datas> reference) {
        viewDatasReference_ = std::move(reference);
        Rebind();
    }

    int GetViewDataCount() const override { return viewDatasReference_ ? viewDatasReference_->Count() : 0; }

    /// Null outside the list.
    Shared<Data> GetViewData(int index) const {
        return index >= 0 && index < GetViewDataCount() ? viewDatasReference_->Item(index) : nullptr;
    }

    /// The records of one cell, in a buffer that the next call reuses.
    const std::vector<Shared<Data>>& GetViewDataByDataIndex(int dataIndex) {
        const int stride = std::max(1, GetCurrentStride());
        const bool across = IsCrossSectional();

        getViewDataBuffer_.clear();
        for (int slot = 0; across || slot < stride; ++slot) {
            Shared<Data> record = GetViewData(across ? dataIndex + slot * stride : dataIndex * stride + slot);
            if (!record) break;
            getViewDataBuffer_.push_back(std::move(record));
        }
        return getViewDataBuffer_;
    }

private:
    Shared<Datas> viewDatasReference_;
    std::vector<Shared<Data>> getViewDataBuffer_;
};

}  // namespace Program::View::Common

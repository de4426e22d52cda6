#pragma once

#include <vector>

#include "screens/cards/touch_locks.h"
#include "views/lists/paging/base_page_list_view.h"
#include "views/lists/scroller/rolvane_scroller_ext.h"
#include "views/lists/template_controller.h"

namespace Program::View::Common {

/// A paged list with a Card for each composer of Datas.
template <class Card, class Datas>
class ComposerCardList : public BasePageListView {
public:
    using Composer = typename Datas::Record::element_type;

    class Controller : public TemplateController<Datas, Composer> {
    public:
        using TemplateController<Datas, Composer>::TemplateController;

        bool UseDynamicPadding() const override { return true; }

    protected:
        Ref<BaseCellView> TakeCell(Engine::ListScroller&, int) override {
            return this->template ToListView<ComposerCardList>()->TakeCard();
        }
    };

    // Set by the scene.
    std::vector<Ref<Card>> preloadedCellViews;
    TouchLocks touchLocks;

    // Set by the owner.
    int patternType = 0;  ///< The category whose pieces the cards show, from their next update on.

    /// Reloads every card.
    void Bind(Shared<Datas> composers) { ToController<Controller>()->ResetByViewDataReference(std::move(composers)); }

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override {
        return std::make_unique<Controller>(*this);
    }

    /// Hands a card what it needs before it is filled.
    virtual void Dress(Card& card) = 0;

private:
    Ref<Card> TakeCard() {
        const auto source = scroller.As<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();
        const Ref<Card> card = source->GetCellViewByPreloaded(cellViewPrefab, preloadedCellViews);
        Dress(*card);
        touchLocks.BringToFront();
        return card;
    }
};

}  // namespace Program::View::Common

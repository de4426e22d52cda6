/*
 * Supplies list views and cells that deal in plain integers, so that list behaviour can be tested
 * without real content. CountTo makes the records, NumberList::Bind hands them to the list's
 * controller, and each NumberCell's controller writes the number it is given into the cell's slots
 * and reports it through `show`. The controllers keep references to their views, so a view must
 * outlive its controller.
 */
#pragma once

#include <vector>

#include "views/lists/template_controller.h"

namespace Testing {

using Numbers = Program::View::Common::ViewDatas<int>;

/// The records 0, 1, ... `count` - 1.
inline Engine::Shared<Numbers> CountTo(int count) {
    auto numbers = Engine::MakeShared<Numbers>();
    for (int number = 0; number < count; ++number) numbers->Add(Engine::MakeShared<int>(number));
    return numbers;
}

/// A cell that remembers the number in each of its slots, -1 for none.
template <class Base = Program::View::Common::BaseCellView,
          class Filler = Program::View::Common::BaseCellView::GenericController<Numbers, int>>
class NumberCell : public Base {
public:
    // The size sets how many records the cell holds, as Count() reads it. Give it three entries
    // for a cell of three slots.
    std::vector<int> slots{-1};
    Engine::Delegate<void(int)> show;

protected:
    class Controller : public Filler {
    public:
        explicit Controller(NumberCell& cell) : Filler(cell), cell_(cell) {}

        int Count() const override { return static_cast<int>(cell_.slots.size()); }

        void UpdateView(int slot, const Engine::Shared<int>& number, int dataIndex, int cellIndex) override {
            // A concrete Filler does its own update first. An abstract one may have no body to
            // call, so the call is compiled out for it.
            if constexpr (!std::is_abstract_v<Filler>) Filler::UpdateView(slot, number, dataIndex, cellIndex);
            // `slot` is not checked here and must be below Count(). A null number marks an empty
            // slot, and `show` hears its -1 as well.
            cell_.slots[slot] = number ? *number : -1;
            cell_.show(cell_.slots[slot]);
        }

    private:
        NumberCell& cell_;
    };

    std::unique_ptr<typename Base::Controller> OnCreateController() override {
        return std::make_unique<Controller>(*this);
    }
};

/// A list of numbers, of any kind.
template <class Base = Program::View::Common::BaseListView>
class NumberList : public Base {
public:
    int stride = 1;
    int crossSectionalStride = 0;  ///< 0 for an ordinary list.

    void Bind(Engine::Shared<Numbers> numbers) {
        // ToController is a template member of a dependent base, so both `this->` and `template`
        // are needed for the call to parse.
        this->template ToController<Controller>()->ResetByViewDataReference(std::move(numbers));
    }

protected:
    class Controller : public Program::View::Common::BaseListView::TemplateController<Numbers, int> {
    public:
        explicit Controller(NumberList& list) : TemplateController(list), list_(list) {}

        int GetStride() const override { return list_.stride; }
        // The list becomes cross-sectional as soon as its second stride is above 0. All three
        // answers are read from the list on each call, so a test can change the fields without
        // making a new controller.
        bool IsCrossSectional() const override { return list_.crossSectionalStride > 0; }
        int GetCrossSectionalStride() const override { return list_.crossSectionalStride; }

    private:
        NumberList& list_;
    };

    std::unique_ptr<typename Base::Controller> OnCreateController() override {
        return std::make_unique<Controller>(*this);
    }
};

}  // namespace Testing

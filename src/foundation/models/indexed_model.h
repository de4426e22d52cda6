#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/containers/container_errors.h"
#include "foundation/containers/guarded_list.h"
#include "foundation/containers/indexable.h"
#include "foundation/containers/optional_range.h"
#include "foundation/models/model_disposer.h"
#include "foundation/models/model_exception.h"
#include "platform/runtime/class_name.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/shared.h"

namespace MVC {

/// The process-wide registry of the records of one type as an array, each in the slot that its own `Index` names.
/// Main thread only.
template <typename DataType>
class IndexedModel {
public:
    using Record = Engine::Shared<DataType>;
    using Slots = Ext::Collection::GuardedList<Record>;

    static const std::string& CLASSNAME() {
        static const std::string name = Engine::Format("IndexedModel<{0}>", Engine::ClassName<DataType>());
        return name;
    }

    /// Opens with `count` slots. When a record cannot be placed, the registry stays open with the records before it.
    template <typename Records>
    static void Open(const Records& datas, int count) {
        Close();
        Ext::Collection::RequireLength(count);

        State().isOpened = true;
        ModelDisposer::Regist(typeid(IndexedModel), &Close);
        State().array.Edit().resize(count);

        const auto* records = Ext::Collection::PresentRange(datas);
        try {
            if (!records) throw Engine::NullError("datas is null");
            for (const Record& data : *records) Place(data);
        } catch (const std::exception&) {
            ModelException::Report(CLASSNAME(), "Open",
                                   Engine::Format("{0}, {1}", records ? "Records" : "null", count));
        }
    }

    static void Close() {
        if (!std::exchange(State().isOpened, false)) return;

        ModelDisposer::Unregist(typeid(IndexedModel));
        State().array.Edit().clear();
    }

    static bool IsOpened() { return State().isOpened; }

    /// The number of slots, filled or not.
    static int Count() { return Values().Count(); }

    /// Null for an empty slot and outside the array.
    static Record At(int index) { return Values().At(index); }

    static const std::vector<Record>& Array() { return Values().Items(); }

    /// Every slot in order, the empty ones as null.
    static const Slots& Values() { return State().array; }

private:
    struct TypeState {
        bool isOpened = false;
        Slots array;
    };

    static TypeState& State() {
        static TypeState state;
        return state;
    }

    static void Place(const Record& data) {
        if (!data) throw Engine::NullError("data(element) is null");

        const int index = static_cast<const Ext::IReadonlyIndexable<int>&>(*data).Index();
        if (index < 0 || index >= Count()) {
            throw Engine::ArgumentError(
                Engine::Format("invalid data(element).index:{0}, count:{1}, data(element):{2}", index, Count(), data));
        }
        if (const Record previous = At(index)) {
            throw Engine::ArgumentError(Engine::Format(
                "duplicated data(element).index:{0}, count:{1}, data(element):{2}, prev_data(element):{3}", index,
                Count(), data, previous));
        }

        State().array.Edit()[index] = data;
    }
};

}  // namespace MVC

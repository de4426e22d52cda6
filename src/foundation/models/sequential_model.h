#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/containers/container_errors.h"
#include "foundation/containers/guarded_list.h"
#include "foundation/containers/optional_range.h"
#include "foundation/models/model_disposer.h"
#include "foundation/models/model_exception.h"
#include "platform/runtime/class_name.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/shared.h"

namespace MVC {

/// The process-wide registry of the records of one type as numbered, ordered lists. Main thread only.
template <typename DataType>
class SequentialModel {
public:
    using Record = Engine::Shared<DataType>;
    using RecordList = Ext::Collection::GuardedList<Record>;
    using Condition = std::function<bool(const Record&)>;

    /// Negative when the first record sorts before the second.
    using Comparison = std::function<int(const Record&, const Record&)>;

    /// One numbered list. It stays valid, and is empty, after its registry has closed.
    class Collection {
    public:
        explicit Collection(int collectionIndex) : collectionIndex_(collectionIndex) {}

        int CollectionIndex() const { return collectionIndex_; }
        int Count() const { return list_.Count(); }
        const RecordList& Values() const { return list_; }

        /// Null outside the list.
        Record At(int index) const { return list_.At(index); }
        Record operator[](int index) const { return At(index); }

        auto begin() const { return list_.begin(); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class SequentialModel;

        std::vector<Record>& InternalAccessList() { return list_.Edit(); }

        RecordList list_;
        int collectionIndex_;
    };

    using CollectionList = Ext::Collection::GuardedList<Engine::Shared<Collection>>;

    static const std::string& CLASSNAME() {
        static const std::string name = Engine::Format("SequentialModel<{0}>", Engine::ClassName<DataType>());
        return name;
    }

    /// Opens with that many empty lists, closing first when it is open.
    static void Open(int collectionCount) {
        Close();
        Ext::Collection::RequireLength(collectionCount);

        State().isOpened = true;
        ModelDisposer::Regist(typeid(SequentialModel), &Close);
        for (int i = 0; i < collectionCount; ++i) State().collections.Edit().push_back(std::make_shared<Collection>(i));
    }

    static void Close() {
        if (!std::exchange(State().isOpened, false)) return;

        ModelDisposer::Unregist(typeid(SequentialModel));
        for (const auto& collection : std::exchange(State().collections.Edit(), {})) {
            collection->InternalAccessList().clear();
        }
    }

    static bool IsOpened() { return State().isOpened; }
    static int CollectionCount() { return Collections().Count(); }
    static const CollectionList& Collections() { return State().collections; }

    /// Null for a number that no list has.
    static Engine::Shared<Collection> GetCollection(int collectionIndex) { return Collections().At(collectionIndex); }

    /// Appends the records that pass `condition` to one list, then sorts the whole list. Either function may be null.
    /// After a failure the records appended so far stay, unsorted.
    template <typename Records>
    static void Setup(const Records& datas, int collectionIndex, const Condition& condition = nullptr,
                      const Comparison& sortComparer = nullptr) {
        const auto* records = Ext::Collection::PresentRange(datas);

        try {
            if (!IsOpened()) throw Engine::Error("not opened");
            if (!records) throw Engine::NullError("datas is null");

            const auto collection = GetCollection(collectionIndex);
            if (!collection) throw Engine::RangeError("invalid collectionIndex");

            for (const Record& data : *records) Append(*collection, data, condition);
            if (sortComparer) Sort(*collection, sortComparer);
        } catch (const std::exception&) {
            ModelException::Report(
                CLASSNAME(), "Setup",
                Engine::Format("{0}, {1}, {2}, {3}", records ? "Records" : "null", collectionIndex,
                               condition ? "Condition" : "null", sortComparer ? "Comparison" : "null"));
        }
    }

private:
    struct TypeState {
        bool isOpened = false;
        CollectionList collections;
    };

    static TypeState& State() {
        static TypeState state;
        return state;
    }

    static void Append(Collection& collection, const Record& data, const Condition& condition) {
        if (!data) throw Engine::NullError("data(element) is null");
        if (!condition || condition(data)) collection.InternalAccessList().push_back(data);
    }

    /// Stable, so that ties show in the same order on every machine. Sorts a copy, so that a comparer that throws
    /// loses no record.
    static void Sort(Collection& collection, const Comparison& comparer) {
        std::vector<Record> sorted = collection.Values().Items();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Record& x, const Record& y) { return comparer(x, y) < 0; });
        collection.InternalAccessList() = std::move(sorted);
    }
};

}  // namespace MVC

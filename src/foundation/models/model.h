#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/containers/guarded_list.h"
#include "foundation/containers/guarded_map.h"
#include "foundation/containers/optional_range.h"
#include "foundation/models/model_disposer.h"
#include "foundation/models/model_exception.h"
#include "platform/runtime/class_name.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/shared.h"

namespace MVC {

template <typename KeyType, typename DataType>
using GetKeyCallback = std::function<KeyType(const DataType&)>;

/// The process-wide registry of the records of one type, by key and in insertion order. Main thread only.
///
/// A closed registry reads as an empty one. Walks are lazy and run over the live records; a change during one throws.
template <typename KeyType, typename DataType>
class Model {
public:
    using Record = Engine::Shared<DataType>;
    using RecordMap = Ext::Collection::GuardedMap<KeyType, Record>;
    using UpdateCallback = Engine::Delegate<void(int id, const Record& data)>;
    using UpdateCallbackList = Ext::Collection::GuardedList<UpdateCallback>;
    using UpdateCallbackMap = std::map<int, std::shared_ptr<UpdateCallbackList>>;

    static const std::string& CLASSNAME() {
        static const std::string name =
            Engine::Format("Model<{0}, {1}>", Engine::ClassName<KeyType>(), Engine::ClassName<DataType>());
        return name;
    }

    /// Opens empty, closing first when it is open.
    static void Open(GetKeyCallback<KeyType, DataType> getKey, std::nullptr_t = nullptr) {
        Close();
        State().isOpened = true;
        ModelDisposer::Regist(typeid(Model), &Close);
        State().getKey = std::move(getKey);
    }

    /// When a record cannot be added, the registry stays open with the records before it.
    template <typename Records>
    static void Open(GetKeyCallback<KeyType, DataType> getKey, const Records& datas) {
        Open(std::move(getKey));
        AddRange(datas);
    }

    /// Drops the records and the update listeners. Does nothing when closed.
    static void Close() {
        if (!std::exchange(State().isOpened, false)) return;

        ModelDisposer::Unregist(typeid(Model));
        UnregistUpdateCallbackAll();
        State().getKey = nullptr;
        State().map.Clear();
    }

    static bool IsOpened() { return State().isOpened; }
    static int Count() { return Map().Count(); }

    /// Ignores a null record. Fails when closed, or on a key that is taken unless `force` is set.
    static void Add(const Record& data, bool force = false) {
        if (!data) return;

        try {
            if (!State().getKey) throw Engine::NullError("MODEL:GET_KEY_IS_NULL");

            const KeyType key = State().getKey(*data);
            force ? State().map.Set(key, data) : State().map.Add(key, data);
        } catch (const std::exception&) {
            ModelException::Report(CLASSNAME(), "Add", Engine::ToText(data));
        }
    }

    template <typename Records>
    static void AddRange(const Records& datas) {
        if (const auto* records = Ext::Collection::PresentRange(datas)) {
            for (const auto& data : *records) Add(data);
        }
    }

    /// Null for a key that is not there.
    static Record Get(const KeyType& key) { return Map().Get(key); }

    /// Inserts, or replaces in place. Ignored when closed.
    static void Set(const KeyType& key, Record value) {
        if (IsOpened()) State().map.Set(key, std::move(value));
    }

    static bool Remove(const KeyType& key) { return State().map.Remove(key); }

    /// Drops the records; the listeners stay.
    static void Clear() { State().map.Clear(); }

    static const RecordMap& Map() { return State().map; }
    static typename RecordMap::ValueSequence Values() { return Map().Values(); }
    static typename RecordMap::KeySequence Keys() { return Map().Keys(); }
    static typename RecordMap::PairSequence KeyValues() { return Map().Pairs(); }

    /// Appends a listener to those of `id`, even when it is one of them already. Works while closed too.
    static void RegistUpdateCallback(int id, const UpdateCallback& callback) {
        if (!callback) return;

        auto& listeners = State().updateCallbacks[id];
        if (!listeners) listeners = std::make_shared<UpdateCallbackList>();
        listeners->Edit().push_back(callback);
    }

    /// Removes the earliest registration of the listener.
    static bool UnregistUpdateCallback(int id, const UpdateCallback& callback) {
        const auto listeners = ListenersOf(id);
        if (!listeners) return false;

        const auto found = std::find(listeners->Items().begin(), listeners->Items().end(), callback);
        if (found == listeners->Items().end()) return false;

        listeners->Edit().erase(found);
        if (listeners->Count() == 0) UnregistUpdateCallbackAllById(id);
        return true;
    }

    static void UnregistUpdateCallbackAll() { State().updateCallbacks.clear(); }
    static bool UnregistUpdateCallbackAllById(int id) { return State().updateCallbacks.erase(id) > 0; }
    static const UpdateCallbackMap& UpdateCallbacks() { return State().updateCallbacks; }

    /// Calls the listeners of `id` in order. Fails when one throws or changes the listeners of that id.
    static void Update(int id, const Record& data) {
        const auto listeners = ListenersOf(id);
        if (!listeners) return;

        try {
            for (const UpdateCallback& listener : *listeners) listener(id, data);
        } catch (const std::exception&) {
            ModelException::Report(CLASSNAME(), "Update",
                                   Engine::Format("{0}, {1}", id, ModelException::ToStringOrNull(data)));
        }
    }

private:
    struct TypeState {
        bool isOpened = false;
        GetKeyCallback<KeyType, DataType> getKey;
        RecordMap map;
        UpdateCallbackMap updateCallbacks;
    };

    static TypeState& State() {
        static TypeState state;
        return state;
    }

    static std::shared_ptr<UpdateCallbackList> ListenersOf(int id) {
        const auto found = UpdateCallbacks().find(id);
        return found == UpdateCallbacks().end() ? nullptr : found->second;
    }
};

}  // namespace MVC

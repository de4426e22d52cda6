#pragma once

#include <memory>
#include <utility>

#include "foundation/containers/pool_dictionary.h"

namespace Ext::Collection {

/// Holds one reference to an entry of a `PoolDictionary`.
///
/// Destroying the handle, on any thread, queues the release for the dictionary's next `ClearGarbages`; `Dispose`
/// releases at once. A handle only ever affects the entry that it holds, never a later one under the same key, and it
/// may outlive its dictionary.
template <typename TKey, typename TValue>
class PoolDictionaryAutoObj {
public:
    using Owner = PoolDictionary<TKey, TValue>;
    using Entry = typename Owner::Entry;

    /// Adds a committed entry to `dict`. Without a dictionary the handle has an entry all to itself.
    PoolDictionaryAutoObj(TKey key, TValue value, int weight, Owner* dict)
        : PoolDictionaryAutoObj(MakeEntry(std::move(key), std::move(value), weight, dict), dict) {}

    /// Takes over the reference that the caller got from `Commit`.
    PoolDictionaryAutoObj(Entry refData, Owner* dict) : refData_(std::move(refData)) {
        if (dict) link_ = dict->link_;
    }

    PoolDictionaryAutoObj(const PoolDictionaryAutoObj&) = delete;
    PoolDictionaryAutoObj& operator=(const PoolDictionaryAutoObj&) = delete;

    virtual ~PoolDictionaryAutoObj() {
        const auto link = link_.lock();
        if (link && refData_) link->Queue({Key(), Generation(), refData_});
    }

    virtual void Dispose() {
        if (std::exchange(disposed_, true) || !refData_) return;

        if (Owner* dict = Dictionary(); !dict) {
            refData_->Discard();
        } else if (CanRecycle()) {
            dict->DecommitEntry(refData_, true, false, Owner::ANY_GENERATION);
        } else {
            dict->RemoveEntry(refData_);
        }
        link_.reset();
    }

    virtual bool Valid() const { return !disposed_ && refData_ && RefCount() > 0; }

    /// Whether the entry may stay cached after `Dispose`. If not, it leaves at once, whoever else holds it.
    virtual bool CanRecycle() const { return true; }

    /// False when the entry is in no dictionary.
    virtual bool ModifyWeight(int weight) {
        Owner* dict = Dictionary();
        return dict && dict->ModifyEntryWeight(refData_, weight);
    }

    /// Null for a standalone or disposed handle, and once the dictionary has gone.
    Owner* Dictionary() const {
        const auto link = link_.lock();
        return link ? link->dictionary : nullptr;
    }

    int RefCount() const { return refData_->RefCount(); }
    const TKey& Key() const { return refData_->Key(); }
    const TValue& Value() const { return refData_->Value(); }
    int Generation() const { return refData_->Generation(); }

private:
    static Entry MakeEntry(TKey key, TValue value, int weight, Owner* dict) {
        if (dict) return dict->Add(std::move(key), std::move(value), weight, true);

        Entry entry = std::make_shared<typename Owner::RefData>(std::move(key), std::move(value), weight);
        entry->AddRef();
        return entry;
    }

    std::weak_ptr<typename Owner::Link> link_;
    Entry refData_;
    bool disposed_ = false;
};

}  // namespace Ext::Collection

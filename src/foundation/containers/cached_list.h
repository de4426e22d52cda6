#pragma once

#include <span>
#include <utility>

#include "foundation/containers/cached_pool.h"
#include "foundation/containers/container_errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::Collection::AntiGC {

/// A list of values on recycled nodes. A removed value lives on in its node until the node is used again.
template <typename T>
class CachedList : public CachedPool<T> {
public:
    using typename CachedPool<T>::Node;

    CachedList() : CachedList(0) {}
    explicit CachedList(int capacity) : CachedPool<T>(capacity, [](CachedPool<T>&) { return T{}; }) {}

    /// The copy has the same values and capacity, on nodes of its own.
    CachedList(const CachedList& src) : CachedList(src.Capacity()) { Append(src); }
    CachedList& operator=(const CachedList&) = delete;

    static CachedList Copy(const CachedList& src) { return src; }
    CachedList Clone() const { return *this; }

    Node* AddFirst(T value) { return Store(this->AllocFirst(), std::move(value)); }
    Node* AddLast(T value) { return Store(this->AllocLast(), std::move(value)); }
    Node* AddBefore(Node* node, T value) { return Store(this->AllocBefore(node), std::move(value)); }
    Node* AddAfter(Node* node, T value) { return Store(this->AllocAfter(node), std::move(value)); }

    /// Writes the values to `array` from `index` on, or throws before writing any.
    void CopyTo(std::span<T> array, int index) const {
        const auto end = std::int64_t{index} + this->Count();
        if (end > std::ssize(array)) {
            throw Engine::RangeError(Engine::Format(
                "ERROR: CachedPool.CopyTo() failed. out of range(dst len = {0}, end idx = {1})", array.size(), end));
        }
        RequireRange(index, this->Count(), std::ssize(array));

        for (const T& value : *this) array[index++] = value;
    }

    /// Drains another list into the end of this one.
    void Poll(CachedList& buffer) {
        if (&buffer == this) throw Engine::ArgumentError("CACHED_LIST:POLL_OF_ITSELF");

        Append(buffer);
        buffer.Clear();
    }

    void Poll(CachedList* buffer) {
        if (buffer) Poll(*buffer);
    }

private:
    static Node* Store(Node* node, T&& value) {
        node->value = std::move(value);
        return node;
    }

    void Append(const CachedList& src) {
        for (const T& value : src) AddLast(value);
    }
};

}  // namespace Ext::Collection::AntiGC

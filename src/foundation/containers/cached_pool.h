#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/containers/node_list.h"
#include "platform/runtime/error.h"

namespace Ext::Collection::AntiGC {

/// A linked list that recycles its nodes, so that per-frame code can add and remove without allocating.
///
/// A removed node goes to a free list with its value and is the next to be handed out. Nodes are made only when none
/// is free, in batches that double the pool. A node's address is good until `Purge` or the end of the pool.
template <typename T>
class CachedPool {
public:
    using Node = ListNode<T>;

    /// Makes the value of a new node. Called once per node.
    using TAllocator = std::function<T(CachedPool&)>;

    static constexpr int DEFAULT_CAPACITY = 16;

    CachedPool() = default;
    explicit CachedPool(TAllocator allocator) : allocator_(std::move(allocator)) {}
    CachedPool(int capacity, TAllocator allocator) : allocator_(std::move(allocator)) { Reserve(capacity); }

    int Capacity() const { return Count() + FreeCount(); }
    int FreeCount() const { return cache_.Count(); }
    int Count() const { return pool_.Count(); }

    /// Null when the pool is empty.
    Node* First() const { return pool_.First(); }
    Node* Last() const { return pool_.Last(); }

    const NodeList<T>& AccessCache() const { return cache_; }
    const NodeList<T>& AccessPool() const { return pool_; }

    auto begin() const { return pool_.begin(); }
    auto end() const { return pool_.end(); }

    const TAllocator& Allocator() const { return allocator_; }
    void SetAllocator(TAllocator allocator) { allocator_ = std::move(allocator); }

    // Each takes a node, which carries whatever value it last held.
    Node* AllocFirst() { return pool_.Link(PopCache(), First()); }
    Node* AllocLast() { return pool_.Link(PopCache()); }

    Node* AllocBefore(Node* node) {
        RequireLive(node);
        return pool_.Link(PopCache(), node);
    }

    Node* AllocAfter(Node* node) {
        RequireLive(node);
        return pool_.Link(PopCache(), node->Next());
    }

    /// Makes nodes until there are `reserveCount`. Never shrinks the pool.
    void Reserve(int reserveCount) {
        while (Capacity() < reserveCount) {
            if (!allocator_) throw Engine::NullError("CACHED_POOL:ALLOCATOR_IS_NULL");
            cache_.Link(&nodes_.emplace_back(allocator_(*this)));
        }
    }

    template <std::predicate<const T&> Match>
    Node* Find(const Match& match) const {
        Node* node = First();
        while (node && !match(std::as_const(node->value))) node = node->Next();
        return node;
    }

    template <std::predicate<const T&> Match>
    Node* FindLast(const Match& match) const {
        Node* node = Last();
        while (node && !match(std::as_const(node->value))) node = node->Previous();
        return node;
    }

    Node* Find(const T& value) const { return Find(EqualTo(value)); }
    Node* FindLast(const T& value) const { return FindLast(EqualTo(value)); }
    bool Contains(const T& value) const { return Find(value) != nullptr; }

    /// Throws for anything but a live node of this pool.
    void Remove(Node* node) {
        RequireLive(node);
        cache_.Link(pool_.Unlink(node));
    }

    /// Removes the front-most equal value.
    bool Remove(const T& value) {
        Node* node = Find(value);
        if (node) Remove(node);
        return node != nullptr;
    }

    void RemoveFirst() { Remove(First()); }
    void RemoveLast() { Remove(Last()); }

    /// Frees every live node, keeping nodes and values for reuse.
    void Clear() {
        while (First()) RemoveFirst();
    }

    /// Destroys every node and value. The allocator stays.
    void Purge() {
        pool_.Forget();
        cache_.Forget();
        nodes_.clear();
    }

    /// What is worth saving of a pool: its live values, in order.
    std::vector<T> GetObjectData() const {
        std::vector<T> values;
        for (const T& value : pool_) values.push_back(value);
        return values;
    }

    /// Makes saved values the content of the pool.
    void OnDeserialization(const std::vector<T>& values) {
        Clear();
        for (const T& value : values) AllocLast()->value = value;
    }

private:
    static auto EqualTo(const T& value) {
        return [&value](const T& other) { return other == value; };
    }

    Node* PopCache() {
        if (FreeCount() == 0) Reserve(std::max(DEFAULT_CAPACITY, 2 * Capacity()));
        return cache_.Unlink(cache_.Last());
    }

    void RequireLive(const Node* node) const {
        if (!node) throw Engine::NullError("CACHED_POOL:NODE_IS_NULL");
        if (node->List() != &pool_) throw Engine::StateError("CACHED_POOL:NODE_IS_NOT_LIVE");
    }

    std::deque<Node> nodes_;  ///< Owns the nodes of both lists; growing it moves none of them.
    NodeList<T> cache_;
    NodeList<T> pool_;
    TAllocator allocator_;
};

}  // namespace Ext::Collection::AntiGC

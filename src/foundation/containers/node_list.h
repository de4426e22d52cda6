#pragma once

#include <cstddef>
#include <utility>

namespace Ext::Collection::AntiGC {

template <typename T>
class NodeList;

/// A node of a `CachedPool`. It keeps its address and its value while it moves between the live and the free list.
template <typename T>
class ListNode {
public:
    explicit ListNode(T initial) : value(std::move(initial)) {}

    T value;

    /// Null at the ends of the list. Read it before removing the node: a removed node has no successor.
    ListNode* Next() const { return next_; }
    ListNode* Previous() const { return previous_; }

    const NodeList<T>* List() const { return list_; }

private:
    friend class NodeList<T>;

    ListNode* previous_ = nullptr;
    ListNode* next_ = nullptr;
    const NodeList<T>* list_ = nullptr;
};

/// A doubly linked list of nodes that somebody else owns.
template <typename T>
class NodeList {
public:
    using Node = ListNode<T>;

    /// Walks the values. Removing the current node ends the walk.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Node* node = nullptr) : node_(node) {}

        T& operator*() const { return node_->value; }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++() {
            node_ = node_->Next();
            return *this;
        }

        Iterator operator++(int) { return Iterator(std::exchange(node_, node_->Next())); }

    private:
        Node* node_;
    };

    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;

    Node* First() const { return first_; }
    Node* Last() const { return last_; }
    int Count() const { return count_; }

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(); }

    /// Links a node that is in no list before `successor`, or at the end when that is null.
    Node* Link(Node* node, Node* successor = nullptr) {
        Node*& backLink = successor ? successor->previous_ : last_;
        Node*& forwardLink = backLink ? backLink->next_ : first_;

        node->previous_ = backLink;
        node->next_ = successor;
        node->list_ = this;
        forwardLink = backLink = node;
        ++count_;
        return node;
    }

    /// Takes one of this list's nodes out.
    Node* Unlink(Node* node) {
        (node->previous_ ? node->previous_->next_ : first_) = node->next_;
        (node->next_ ? node->next_->previous_ : last_) = node->previous_;

        node->previous_ = node->next_ = nullptr;
        node->list_ = nullptr;
        --count_;
        return node;
    }

    /// Empties the list without touching the nodes, which their owner is about to destroy.
    void Forget() {
        first_ = last_ = nullptr;
        count_ = 0;
    }

private:
    Node* first_ = nullptr;
    Node* last_ = nullptr;
    int count_ = 0;
};

}  // namespace Ext::Collection::AntiGC

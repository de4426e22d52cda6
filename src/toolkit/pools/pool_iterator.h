#pragma once

namespace Ext::Quelt3D {

/// Walks a pool's elements in index order, each as the pool's own Item gives it.
template <class Source>
class PoolIterator {
public:
    PoolIterator(const Source& pool, int index) : pool_(&pool), index_(index) {}

    auto operator*() const { return pool_->Item(index_); }
    bool operator==(const PoolIterator&) const = default;

    PoolIterator& operator++() {
        ++index_;
        return *this;
    }

private:
    const Source* pool_;
    int index_;
};

}  // namespace Ext::Quelt3D

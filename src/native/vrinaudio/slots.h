#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Vrin::Mixing {

/// A fixed number of numbered places. They are handed out in turn, so a stale id stays unused for as long as it can.
template <class Item>
class Slots {
public:
    explicit Slots(int32_t size) : items_(size) {}

    int32_t Size() const { return static_cast<int32_t>(items_.size()); }
    bool IsId(int32_t id) const { return id >= 0 && id < Size(); }
    Item* Find(int32_t id) const { return IsId(id) ? items_[id].get() : nullptr; }

    std::optional<int32_t> NextFree() const {
        for (int32_t step = 0; step < Size(); ++step) {
            if (const int32_t id = (next_ + step) % Size(); !items_[id]) return id;
        }
        return std::nullopt;
    }

    Item& Put(int32_t id, std::unique_ptr<Item> item) {
        next_ = id + 1;
        return *(items_[id] = std::move(item));
    }

    void Free(int32_t id) { items_[id].reset(); }

    template <class Predicate>
    void FreeIf(Predicate matches) {
        for (auto& item : items_) {
            if (item && matches(*item)) item.reset();
        }
    }

    template <class Action>
    void ForEach(Action act) const {
        for (const auto& item : items_) {
            if (item) act(*item);
        }
    }

private:
    std::vector<std::unique_ptr<Item>> items_;
    int32_t next_ = 0;
};

}  // namespace Vrin::Mixing

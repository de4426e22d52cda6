/*
 * Keeps the rewards waiting to be shown in one double-ended queue, held by the singleton. A
 * receipt enters through AddFirst or AddLast, becomes a Reward that looks up its item data, and
 * leaves through PopFirst or PopLast. Queueing and taking credit nothing here; the one side effect
 * is that an unowned piano is marked as new when it is queued.
 */
#include "account/economy/reward.h"

#include <deque>

#include "account/profile/account.h"
#include "account/store/store.h"
#include "content/piano/piano_item.h"
#include "foundation/models/model.h"
#include "foundation/system/ignore_errors.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Domain::Type::ItemCategoryType;
using Engine::Shared;

namespace {

void MarkIfNewPiano(const Reward& reward) {
    const int64_t code = reward.Raw()->itemId;
    // Ownership is tested while the reward is being queued, before whoever takes it can credit the
    // piano; after that, Contains could no longer tell that it was new.
    if (reward.Category() == ItemCategoryType::Piano && !PianoItem::Contains(code)) {
        PianoItem::AddNewPianos(Account::GetUserObjectId(), {code});
    }
}

}  // namespace

class Reward::_Singleton : public ISingleton {
public:
    std::deque<Shared<Reward>> list;

    // Rewards still waiting are dropped, not credited.
    void CloseSingleton() override { list.clear(); }
};

Shared<Core::ISingleton> Reward::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

void Reward::Bundle::JsonFields(Engine::JsonTable& table) {
    table("Quantity", quantity)("Context", context);
}

std::string Reward::Bundle::ToString() const {
    return IgnoreErrors::ToString(*this);
}

Reward::Receipt Reward::MakeReceipt(int64_t itemId, int quantity, std::string_view tag) {
    auto receipt = Engine::MakeShared<Domain::Entity::ItemTradeReceipt>();
    receipt->itemId = itemId;
    receipt->quantity = quantity;
    receipt->tag = tag;
    return receipt;
}

void Reward::AddFirst(int baseQuantity, int totalQuantity, std::string_view tag, Receipt receipt,
                      std::vector<Bundle> bundles) {
    Singleton().list.push_front(
        Engine::MakeShared<Reward>(baseQuantity, totalQuantity, tag, std::move(receipt), std::move(bundles)));
    // The receipt has been moved into the reward by now, so the check reads it back from the
    // queue.
    MarkIfNewPiano(*First());
}

void Reward::AddLast(int baseQuantity, int totalQuantity, std::string_view tag, Receipt receipt,
                     std::vector<Bundle> bundles) {
    Singleton().list.push_back(
        Engine::MakeShared<Reward>(baseQuantity, totalQuantity, tag, std::move(receipt), std::move(bundles)));
    MarkIfNewPiano(*Last());
}

void Reward::AddReceipt(const Receipt& receipt) {
    // The receipt must not be null. It carries no separate bonus, so the base and the total are
    // the same.
    AddLast(receipt->quantity, receipt->quantity, receipt->tag, receipt);
}

int Reward::Count() {
    return static_cast<int>(Singleton().list.size());
}

Shared<Reward> Reward::First() {
    // front() on an empty deque is undefined, hence the check.
    return HasReward() ? Singleton().list.front() : nullptr;
}

Shared<Reward> Reward::Last() {
    return HasReward() ? Singleton().list.back() : nullptr;
}

Shared<Reward> Reward::PopFirst() {
    auto reward = First();
    // The local pointer keeps the reward alive once the queue lets go of it.
    if (reward) Singleton().list.pop_front();
    return reward;
}

Shared<Reward> Reward::PopLast() {
    auto reward = Last();
    if (reward) Singleton().list.pop_back();
    return reward;
}

void Reward::Clear() {
    Singleton().list.clear();
}

// Members are initialised in the order of their declaration: item_ must come before raw_, because
// it reads the receipt that raw_ then moves away. For the same reason the body uses raw_ and not
// receipt. An unknown item is only logged, and the reward is queued with a null item_.
Reward::Reward(int baseQuantity, int totalQuantity, std::string_view tag, Receipt receipt, std::vector<Bundle> bundles)
    : item_(MVC::Model<int64_t, Domain::Asset::ItemData>::Get(receipt->itemId)),
      baseQuantity_(baseQuantity),
      totalQuantity_(totalQuantity),
      tag_(tag),
      raw_(std::move(receipt)),
      bundles_(std::move(bundles)) {
    if (!item_) Engine::Log::Warning(Engine::Format("REWARD:INVALID_ITEM_ID:{0}, RECEIPT:{1}", raw_->itemId, raw_));
}

ItemCategoryType Reward::Category() const {
    return Store::CategoryOf(item_);
}

void Reward::JsonFields(Engine::JsonTable& table) {
    table("RawItem", item_)("BaseQuantity", baseQuantity_)("TotalQuantity", totalQuantity_);
    table("Tag", tag_)("Raw", raw_)("Bundles", bundles_);
}

std::string Reward::ToString() const {
    return IgnoreErrors::ToString(*this);
}

}  // namespace Program::Model::Service::Content

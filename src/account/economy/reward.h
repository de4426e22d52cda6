#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/domain/store_types.h"
#include "core/singleton/singleton.h"
#include "net/entities/item_entities.h"
#include "net/records/item_data.h"

namespace Program::Model::Service::Content {

/// Something that the player has been given but not yet shown, and the queue of all such. Whoever takes one from the
/// queue credits it, through Store::ApplyProvide.
class Reward : public Core::ContentsSingleton<Reward> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Receipt = Engine::Shared<Domain::Entity::ItemTradeReceipt>;

    /// A labelled part of the total.
    struct Bundle {
        int quantity = 0;
        std::string context;

        int Quantity() const { return quantity; }
        const std::string& Context() const { return context; }

        void JsonFields(Engine::JsonTable& table);
        std::string ToString() const;
    };

    static Receipt MakeReceipt(int64_t itemId, int quantity, std::string_view tag = {});

    /// A piano that the player does not own is marked as new at once.
    static void AddFirst(int baseQuantity, int totalQuantity, std::string_view tag, Receipt receipt,
                         std::vector<Bundle> bundles = {});
    static void AddLast(int baseQuantity, int totalQuantity, std::string_view tag, Receipt receipt,
                        std::vector<Bundle> bundles = {});

    /// At the back, with the receipt's own quantity and tag.
    static void AddReceipt(const Receipt& receipt);

    static int Count();
    static bool HasReward() { return Count() > 0; }

    /// Null when the queue is empty.
    static Engine::Shared<Reward> First();
    static Engine::Shared<Reward> Last();
    static Engine::Shared<Reward> PopFirst();
    static Engine::Shared<Reward> PopLast();

    static void Clear();

    Reward(int baseQuantity, int totalQuantity, std::string_view tag, Receipt receipt, std::vector<Bundle> bundles);

    /// Null when the item sheet lacks the receipt's item.
    const Engine::Shared<Domain::Asset::ItemData>& RawItem() const { return item_; }
    Domain::Type::ItemCategoryType Category() const;

    /// Before the bonuses, and with them.
    int BaseQuantity() const { return baseQuantity_; }
    int TotalQuantity() const { return totalQuantity_; }

    /// Where it comes from; see reward_tags.h.
    const std::string& Tag() const { return tag_; }
    const Receipt& Raw() const { return raw_; }
    const std::vector<Bundle>& Bundles() const { return bundles_; }

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    Engine::Shared<Domain::Asset::ItemData> item_;
    int baseQuantity_, totalQuantity_;
    std::string tag_;
    Receipt raw_;
    std::vector<Bundle> bundles_;
};

}  // namespace Program::Model::Service::Content

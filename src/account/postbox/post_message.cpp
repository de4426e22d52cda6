/*
 * Turns a server message into a PostMessage whose texts are ready to show. The constructor
 * converts the line breaks and the expiry and, where the entity names an item, builds an
 * AttachmentData from the item's sheet entry and category. Those texts are fixed at that moment,
 * while Status and isExpired are worked out at each call, from the seen marks and the network
 * clock.
 */
#include "account/postbox/post_message.h"

#include "account/store/products.h"
#include "content/music/music.h"
#include "content/piano/piano.h"
#include "content/settings/locale.h"
#include "foundation/models/model.h"
#include "foundation/system/ignore_errors.h"
#include "foundation/time/time_extension.h"
#include "net/status/net_time.h"

namespace Program::Model::Service::Content {

using Domain::Type::ItemCategoryType;
using Engine::Format;
using Engine::Shared;

namespace {

constexpr const char* UNKNOWN = "UNKNOWN";

/// The server spells its line breaks out.
std::string WithLineFeeds(std::string text) {
    // These are four visible characters, two backslashes and two letters, not control characters.
    constexpr std::string_view SPELLED = "\\r\\n";
    // The search goes on at the line feed just written. That cannot begin a new match, which has
    // to start with a backslash, so each pass uses up one spelled break and the loop ends.
    for (size_t at = text.find(SPELLED); at != std::string::npos; at = text.find(SPELLED, at)) {
        text.replace(at, SPELLED.size(), "\n");
    }
    return text;
}

std::string DifficultyText(PatternType type) {
    switch (type) {
        case PatternType::Hard: return Locale::Get(LocaleCode::DIFFICULTY_TECHNICAL, "HARD");
        case PatternType::Easy: return Locale::Get(LocaleCode::DIFFICULTY_EASY, "EASY");
        case PatternType::Master: return Locale::Get(LocaleCode::DIFFICULTY_MASTER, "MASTER");
        default: return Locale::Get(LocaleCode::DIFFICULTY_NORMAL, "NORMAL");
    }
}

std::string PatternName(const Engine::Json& code) {
    // A code that is not an integer is never looked up, and reads as UNKNOWN just like a pattern
    // that is not found.
    const auto pattern =
        code.IsInteger() ? Music::GetPattern(code.AsInt64(), Music::Pattern::Category::Basic) : nullptr;
    return pattern ? Format("{0} ({1})", pattern->GetMusic()->Title(), DifficultyText(pattern->Type())) : UNKNOWN;
}

std::string PianoName(const Engine::Json& code) {
    const auto piano = code.IsInteger() ? Piano::GetPiano(code.AsInt64()) : nullptr;
    return piano ? piano->Name() : UNKNOWN;
}

std::string TypeNameOf(const Store::Item& item) {
    switch (const ItemCategoryType category = Store::CategoryOf(item)) {
        case ItemCategoryType::Pattern: return Locale::Get(LocaleCode::ITEM_MUSIC, "MUSIC");
        case ItemCategoryType::Piano: return Locale::Get(LocaleCode::ITEM_PIANO, "PIANO");
        case ItemCategoryType::Shield: return Locale::Get(LocaleCode::ITEM_SHIELD, "SHIELD");
        case ItemCategoryType::EnergyBonus: return Locale::Get(LocaleCode::ITEM_ENERGY_BONUS, "ENERGY");
        case ItemCategoryType::Subscription: return Locale::Get(LocaleCode::ITEM_VIP, "PRESTIGE");
        default: return Store::IsCredits(category) ? Store::Product::MakeTypeName(item) : "";
    }
}

// The quantity counts only for some categories. Patterns and pianos are named by the code in the
// item's first option, shields and energy combine the item's own count with the quantity, and a
// subscription turns both into days. A category that is neither listed nor credits gives an empty
// name.
std::string NameOf(const Store::Item& item, const std::string& typeName, int quantity) {
    using GameItem = Store::GameItemProduct;
    using Membership = Store::SubscriptionProduct;

    switch (const ItemCategoryType category = Store::CategoryOf(item)) {
        case ItemCategoryType::Pattern: return PatternName(item->GetOption(0));
        case ItemCategoryType::Piano: return PianoName(item->GetOption(0));
        case ItemCategoryType::Shield:
        case ItemCategoryType::EnergyBonus:
            return GameItem::MakeName(typeName, GameItem::MakeCount(item), category, quantity);
        case ItemCategoryType::Subscription:
            return Format("{0} {1}", typeName, Membership::MakeName(Membership::MakeBenefitDays(item, quantity)));
        default: return Store::IsCredits(category) ? Store::Product::MakeCreditsName(typeName, quantity) : "";
    }
}

}  // namespace

// Members are initialised in the order of their declaration, and `itemName` is built from `item`
// and `itemTypeName`, so those two must stay declared before it. The parameter is called `amount`
// so that it does not hide the member `quantity`.
PostMessage::AttachmentData::AttachmentData(int64_t itemCode, int amount)
    : item(MVC::Model<int64_t, Domain::Asset::ItemData>::Get(itemCode)),
      itemTypeName(TypeNameOf(item)),
      itemName(NameOf(item, itemTypeName, amount)),
      itemCategory(Store::CategoryOf(item)),
      quantity(amount) {}

void PostMessage::AttachmentData::JsonFields(Engine::JsonTable& table) {
    table("item", item)("itemTypeName", itemTypeName)("itemName", itemName);
    table("itemCategory", itemCategory)("quantity", quantity);
}

std::string PostMessage::AttachmentData::ToString() const {
    return IgnoreErrors::ToString(*this, Engine::JsonLayout::Compact);
}

// The entity must not be null. It is moved into `entityModel_`, which therefore has to stay the
// first member declared: the other initialisers read through it, as the parameter is empty by
// then.
PostMessage::PostMessage(Shared<MessageEntity> entity)
    : entityModel_(std::move(entity)),
      message_(WithLineFeeds(entityModel_->description)),
      status_(entityModel_->status) {
    // Only an entity with an item gets an attachment, which is what makes the message a gift; a
    // missing quantity counts as 0.
    if (entityModel_->item) attachment_.emplace(*entityModel_->item, entityModel_->quantity.value_or(0));
    if (entityModel_->expiredAt) expiredAt_ = Ext::TimeExtension::MsToDateTime(*entityModel_->expiredAt);
}

Shared<PostMessage> PostMessage::Create(Shared<MessageEntity> entity) {
    return Engine::MakeShared<PostMessage>(std::move(entity));
}

PostMessage::MessageStatusType PostMessage::Status() const {
    // A NotOpen message that is marked as seen gives Opened here, but `status_` stays NotOpen.
    // IsClaimable reads `status_`, so looking at a gift does not use it up.
    return status_ == MessageStatusType::NotOpen && !IsNewMessage(ObjectId()) ? MessageStatusType::Opened : status_;
}

bool PostMessage::isExpired() const {
    // A message without an expiry never expires, and one whose expiry is exactly now has not
    // expired yet.
    return expiredAt_ && *expiredAt_ < NetTime::Time();
}

void PostMessage::JsonFields(Engine::JsonTable& table) {
    // Writes the stored status, which can differ from what Status returns for a seen message.
    table("UnsafeRawAccess", entityModel_)("Status", status_);
    table.Getter("Attachment", [this] { return attachment_; });
}

std::string PostMessage::ToString() const {
    return IgnoreErrors::ToString(*this);
}

}  // namespace Program::Model::Service::Content

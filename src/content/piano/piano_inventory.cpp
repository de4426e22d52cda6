/*
 * Keeps the player's pianos, the equipped one and the marks for new ones in a singleton, and
 * brings them in line with the server. Update replaces the whole inventory. Equip and Upgrade
 * check what they can locally, send a request and change the state only when it succeeds. Which
 * piano is equipped is stored twice, as a code here and as a flag on each entity, so both have to
 * change together. Until Update or UnlockByLocal has added pianos, the look-ups find none.
 */
#include "net/api/piano_inventory.h"

#include "account/profile/information.h"
#include "account/reply_codes.h"
#include "account/store/store.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "content/piano/piano_level.h"
#include "content/settings/config.h"
#include "content/stored_code_set.h"
#include "content/while_open.h"
#include "core/analytics/analyst.h"
#include "core/observer/observer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Api::Http::IsSuccess;
using Api::Http::PianoInventory;
using Domain::Type::ItemCategoryType;
using Domain::Type::PaymentType;
using Engine::Shared;
using Implement::Analyst;
using PianoEntity = Shared<Domain::Entity::Piano>;

namespace {

std::string PianoCategoryName() {
    return Analyst::GetItemCategoryString(ItemCategoryType::Piano);
}

std::string UpgradeCategoryName() {
    return Analyst::GetItemCategoryString(ItemCategoryType::PianoUpgrade);
}

/// What analytics calls the piano, which may be null.
std::string ContentIdOf(const Shared<PianoItem>& item) {
    return item ? Analyst::BindContentIdString(PianoCategoryName(), item->Code()) : "";
}

/// What analytics calls the piano's next level.
std::string UpgradeIdOf(const PianoItem& item) {
    return Analyst::BindContentIdString2(UpgradeCategoryName(), item.Code(),
                                         item.CanUpgrade() ? item.NextLevel()->Code() : 0);
}

PianoItem::UpgradeResult CheckUpgrade(const PianoItem& item) {
    using enum PianoItem::UpgradeResult;
    // The first obstacle decides: a player who is logged out gets NotLoggedInExcept even if the
    // piano could not be upgraded anyway.
    if (!Account::IsLoggedIn()) return NotLoggedInExcept;
    if (!item.CanUpgrade()) return CanNotUpgrade;
    // Judged by the money known locally, before the server is asked.
    return item.CanPayment(Account::GameMoney()) ? Ok : NotEnoughMoney;
}

void ApplyUpgrade(PianoItem& item, const PianoEntity& upgraded) {
    // These three describe the step from the old level, so they are read before Reset gives the
    // item its new data. An item at level 3 reports 4 as the new level and 3 as the old.
    const std::string product = UpgradeIdOf(item);
    const int price = item.UpgradePrice();
    const int nextLevel = item.LevelCode() + 1;

    Analyst::ItemPurchased(UpgradeCategoryName(), product, 1, PaymentType::GameMoney, price);
    // The price is taken off when the reply is in, not when the request is sent, so a failed
    // upgrade needs no refund.
    Store::ApplyPayment(PaymentType::GameMoney, price, Store::SpentSourceType::PianoUpgrade, product);
    Analyst::Level(Analyst::LevelType::Piano,
                   Analyst::GetLevelContentString(Analyst::LevelType::Piano, std::to_string(nextLevel)), nextLevel,
                   item.LevelCode());
    // Must stay last, because the report of the level above still reads the old one from the item.
    item.Reset(upgraded);
}

}  // namespace

class PianoItem::_Singleton final : public ISingleton {
public:
    // By piano code. Entries come in only through Add, so each had a piano in the catalogue when
    // it was entered.
    Engine::OrderedMap<int64_t, Shared<PianoItem>> ownPianos;
    // Empty when nothing is equipped. Being a code and not a pointer, it stays valid when Add puts
    // a new item in the place of the old one.
    std::optional<int64_t> yourPianoCode;
    StoredCodeSet newPianos{"dfgkjdfg89yu23gqxx."};

    /// The levels from which a piano has the second and the third grade.
    const int checkGrade2 = Config::GetInteger(1052001, 1);
    // Both thresholds are read once, when the singleton is made; a later change of the settings
    // does not reach them.
    const int checkGrade3 = Config::GetInteger(1052002, 2);

    void CloseSingleton() override {
        for (const auto& [code, item] : ownPianos) item->Dispose();
        ownPianos.clear();
        // Goes through the setter so that observers hear that nothing is selected any more.
        SetYourPiano(std::nullopt);
    }

    /// Null for a piano that the catalogue lacks.
    Shared<PianoItem> Add(const PianoEntity& entity) {
        if (!Piano::GetPiano(entity->pianoId)) {
            Engine::Log::Warning(Engine::Format("PIANO:UPDATE_WARNING:NOT_FOUND:{0}", entity->pianoId));
            return nullptr;
        }
        // An item already held under this code is replaced, so pointers fetched earlier may refer
        // to one that is no longer in the inventory.
        return ownPianos[entity->pianoId] = Engine::MakeShared<PianoItem>(entity);
    }

    void Reload(int64_t userObjectId, const std::vector<PianoEntity>& entities) {
        // Emptied first, so that pianos missing from the new list disappear.
        ownPianos.clear();
        std::optional<int64_t> equipped;
        for (const PianoEntity& entity : entities) {
            // A null row or an unknown piano is passed over and cannot become the equipped one. If
            // several rows are flagged, the last one wins.
            if (entity && Add(entity) && entity->equip) equipped = entity->pianoId;
        }

        // Waits until the map is full, so that an observer who asks for YourPiano finds the new
        // item, and is told once however many rows there are.
        SetYourPiano(equipped);
        // Contains looks in `ownPianos`, so the marks are loaded only after the new inventory is
        // in place.
        newPianos.Load(userObjectId, &Contains);
    }

    void ApplyEquip(const Shared<PianoItem>& item) {
        // Fetched before the code changes, both to clear its flag and to name it in the analytics.
        const Shared<PianoItem> previous = YourPiano();
        // Clearing comes before setting: if both are the same item, it still ends up equipped.
        if (previous) previous->entityModel_->equip = false;
        item->entityModel_->equip = true;

        SetYourPiano(item->Code());
        Analyst::Equip(PianoCategoryName(), ContentIdOf(item), ContentIdOf(previous));
    }

private:
    void SetYourPiano(std::optional<int64_t> code) {
        // Every change of the code passes through here, which keeps observers informed. They are
        // notified even when the code stays the same, as after a reload.
        yourPianoCode = code;
        Core::Observer::Notify("piano.selected", code);
    }
};

Shared<Core::ISingleton> PianoItem::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

int PianoItem::OwnPianoCount() {
    return static_cast<int>(Singleton().ownPianos.size());
}

std::vector<Shared<PianoItem>> PianoItem::OwnPianos() {
    std::vector<Shared<PianoItem>> items;
    for (const auto& [code, item] : Singleton().ownPianos) items.push_back(item);
    return items;
}

Shared<PianoItem> PianoItem::GetOwnPiano(int64_t code) {
    const auto* found = Engine::FindValue(Singleton().ownPianos, code);
    return found ? *found : nullptr;
}

bool PianoItem::Contains(int64_t code) {
    return Singleton().ownPianos.contains(code);
}

Shared<PianoItem> PianoItem::YourPiano() {
    const std::optional<int64_t> code = Singleton().yourPianoCode;
    // Null both when nothing is equipped and when the code is not in the inventory.
    return code ? GetOwnPiano(*code) : nullptr;
}

PianoItem::PianoGradeType PianoItem::CheckGrade(int64_t level) {
    // The higher threshold is tested first. With thresholds 1 and 2, level 0 is Tier1, level 1 is
    // Tier2, and level 2 and above is Tier3.
    if (level >= Singleton().checkGrade3) return PianoGradeType::Tier3;
    return level >= Singleton().checkGrade2 ? PianoGradeType::Tier2 : PianoGradeType::Tier1;
}

void PianoItem::Update(int64_t userObjectId, Engine::Delegate<void(UpdateResult)> callback) {
    HandleOnlyCodes({});
    PianoInventory::getStatus(
        WhileOpen<PianoItem>([=](const Handle& handle, const Api::Http::List<Domain::Entity::Piano>& entities) {
            // A failed update leaves the present inventory as it was.
            if (!IsSuccess(handle) || !entities) return callback(UpdateResult::Except);

            // The reload is done before the callback, which can therefore already read the new
            // pianos.
            HoldSingleton()->Reload(userObjectId, *entities);
            callback(UpdateResult::Ok);
        }));
}

void PianoItem::UnlockByLocal(int64_t userObjectId, const std::vector<int64_t>& pianoIds) {
    std::vector<int64_t> added;
    for (const int64_t id : pianoIds) {
        // Keeps an owned piano from being overwritten by a fresh local entity, and lets an id that
        // is listed twice in only once.
        if (Contains(id)) continue;
        // The entity is made here from the account's user entity, without a request, so the
        // account info must be present. Only pianos that Add accepts are marked as new.
        if (Singleton().Add(Domain::Entity::Piano::CreateByLocal(*Account::GetInfo()->GetUserEntity(), id))) {
            added.push_back(id);
        }
    }
    AddNewPianos(userObjectId, added);
}

// A reply looks its piano up again, since the inventory may have been reloaded meanwhile.

void PianoItem::Equip(int64_t code, Engine::Delegate<void(EquipResult)> callback) {
    // These three checks answer at once and send nothing. Ownership comes first, so a piano that
    // is not owned gives NotHasOwn even to a player who is logged out.
    if (!Contains(code)) return callback(EquipResult::NotHasOwn);
    if (Singleton().yourPianoCode == code) return callback(EquipResult::Same);
    if (!Account::IsLoggedIn()) return callback(EquipResult::NotLoggedInExcept);

    HandleOnlyCodes({});
    PianoInventory::equip(code, WhileOpen<PianoItem>([=](const Handle& handle) {
                              // On failure the previous piano stays equipped. The test for
                              // ownership also means that GetOwnPiano below cannot give null.
                              if (!IsSuccess(handle) || !Contains(code)) return callback(EquipResult::Except);

                              HoldSingleton()->ApplyEquip(GetOwnPiano(code));
                              callback(EquipResult::Ok);
                          }));
}

void PianoItem::Upgrade(int64_t code, Engine::Delegate<void(UpgradeResult)> callback) {
    const Shared<PianoItem> item = GetOwnPiano(code);
    if (!item) return callback(UpgradeResult::NotHasOwn);

    const UpgradeResult verdict = CheckUpgrade(*item);
    // Reported whatever the verdict, with the last argument telling whether the purchase goes
    // ahead.
    Analyst::ItemCheckout(UpgradeCategoryName(), UpgradeIdOf(*item), 1, PaymentType::GameMoney, item->UpgradePrice(),
                          verdict == UpgradeResult::Ok);
    if (verdict != UpgradeResult::Ok) return callback(verdict);

    const auto onReply = [=](const Handle& handle, const PianoEntity& upgraded) {
        const Shared<PianoItem> current = GetOwnPiano(code);
        // CanUpgrade is asked again because ApplyUpgrade takes the price and the next level from
        // the current item, which a reload may have brought to its last level.
        if (!IsSuccess(handle) || !upgraded || !current || !current->CanUpgrade()) {
            return callback(UpgradeResult::Except);
        }

        ApplyUpgrade(*current, upgraded);
        callback(UpgradeResult::Ok);
    };
    // Reached only with an Ok verdict, so a refused upgrade costs no request.
    HandleOnlyCodes({});
    PianoInventory::upgrade(code, WhileOpen<PianoItem>(onReply));
}

int PianoItem::GetNewPianoCount() {
    // Reading the marks takes no user id, while each change below does; it is Reload that loads
    // them for a user.
    return Singleton().newPianos.Count();
}

bool PianoItem::IsNewPiano(int64_t code) {
    return Singleton().newPianos.Contains(code);
}

void PianoItem::AddNewPianos(int64_t userObjectId, const std::vector<int64_t>& codes) {
    Singleton().newPianos.Add(userObjectId, codes);
}

void PianoItem::RemoveNewPianos(int64_t userObjectId, const std::vector<int64_t>& codes) {
    Singleton().newPianos.Remove(userObjectId, codes);
}

void PianoItem::RemoveAllNewPianos(int64_t userObjectId) {
    Singleton().newPianos.RemoveAll(userObjectId);
}

}  // namespace Program::Model::Service::Content

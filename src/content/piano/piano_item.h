#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domain/piano_types.h"
#include "core/singleton/singleton.h"
#include "net/entities/collection_entities.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

class Piano;
class PianoLevel;

/// A piano that the player owns; statically, the inventory of them.
///
/// Whenever the equipped piano is set, "piano.selected" is published with its code as an optional int64_t.
/// A reply that arrives after the inventory has closed is dropped.
class PianoItem : public Core::ContentsSingleton<PianoItem> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using PianoGradeType = Domain::Type::PianoGradeType;

    enum class UpdateResult { Ok, Except };
    enum class EquipResult { Ok, NotHasOwn, Same, Except, NotLoggedInExcept };
    enum class UpgradeResult { Ok, NotHasOwn, CanNotUpgrade, NotEnoughMoney, Except, NotLoggedInExcept };
    enum class AchievementResult { Ok, None, Except };

    // The inventory.

    static int OwnPianoCount();
    static std::vector<Engine::Shared<PianoItem>> OwnPianos();
    /// Null when it is not owned.
    static Engine::Shared<PianoItem> GetOwnPiano(int64_t code);
    static bool Contains(int64_t code);
    /// The equipped piano, or null.
    static Engine::Shared<PianoItem> YourPiano();
    static PianoGradeType CheckGrade(int64_t level);

    /// Replaces the inventory with the server's.
    static void Update(int64_t userObjectId, Engine::Delegate<void(UpdateResult)> callback);
    /// Adds pianos that the server has granted, at level 1 and marked as new. Those already owned are left alone.
    static void UnlockByLocal(int64_t userObjectId, const std::vector<int64_t>& pianoIds);
    static void Equip(int64_t code, Engine::Delegate<void(EquipResult)> callback);
    /// Buys the next level with gold.
    static void Upgrade(int64_t code, Engine::Delegate<void(UpgradeResult)> callback);

    /// Claims at most one achieved piano, and queues it as a reward; call again, with the same list, while it answers
    /// Ok. A piano that the server withholds is added to the list, and so skipped from then on.
    static void UpdateAllAchievement(Engine::Shared<std::vector<int64_t>> exceptIgnoreItems,
                                     Engine::Delegate<void(AchievementResult)> callback);

    // The marks of pianos that the player has not looked at yet, stored for each user.

    static int GetNewPianoCount();
    static bool IsNewPiano(int64_t code);
    static void AddNewPianos(int64_t userObjectId, const std::vector<int64_t>& codes);
    static void RemoveNewPianos(int64_t userObjectId, const std::vector<int64_t>& codes);
    static void RemoveAllNewPianos(int64_t userObjectId);

    // One owned piano.

    explicit PianoItem(Engine::Shared<Domain::Entity::Piano> entity) { Reset(std::move(entity)); }
    void Reset(Engine::Shared<Domain::Entity::Piano> entity);

    const Engine::Shared<Piano>& GetPiano() const { return piano_; }
    int64_t Code() const;
    int64_t Owner() const { return entityModel_->owner; }
    bool IsEquip() const { return entityModel_->equip; }
    const Engine::Shared<Domain::Entity::Piano>& UnsafeRawAccess() const { return entityModel_; }

    /// The number of its level, even when the table lacks that level.
    int LevelCode() const { return entityModel_->level; }
    /// Null when the table lacks it, which for the next one means that this is the top.
    const Engine::Shared<PianoLevel>& Level() const { return level_; }
    const Engine::Shared<PianoLevel>& NextLevel() const { return nextLevel_; }
    PianoGradeType Grade() const { return CheckGrade(LevelCode()); }
    PianoGradeType NextGrade() const;

    bool CanUpgrade() const { return nextLevel_ != nullptr; }
    /// -1 at the top level.
    int UpgradePrice() const;
    bool CanPayment(int money) const { return CanUpgrade() && money >= UpgradePrice(); }

    void Dispose();
    std::string ToString() const;

private:
    Engine::Shared<Piano> piano_;
    Engine::Shared<Domain::Entity::Piano> entityModel_;
    Engine::Shared<PianoLevel> level_, nextLevel_;
};

}  // namespace Program::Model::Service::Content

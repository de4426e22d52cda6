#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/store/store.h"
#include "core/domain/play_types.h"
#include "core/domain/tour_types.h"
#include "core/singleton/singleton.h"
#include "net/records/tour_asset_data.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Domain::Entity {
struct TourStatus;
}

namespace Program::Model::Service::Content {

using Domain::Type::PatternType;

class Composer;
class Music;
class MusicPattern;
class Piano;
class TourList;
class TourPackage;

/// One stage of a tour pack at one difficulty; and, through its static members, all the packs with the player's
/// progress. Every lookup gives null for what it does not find.
class Tour : public Core::ContentsSingleton<Tour> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Package = TourPackage;         // tour_package.h
    using TourList = Content::TourList;  // tour_list.h
    using Packages = std::vector<Engine::Shared<Package>>;
    using Row = Engine::Shared<Domain::Asset::Base::TourAssetData<int64_t>>;
    using TourMissionType = Domain::Type::TourMissionType;
    /// The text for a stage with a miss limit, then that for one without.
    using MissLimitTexts = std::array<std::string, 2>;

    /// An Unlockable stage is in a pack that has yet to be bought.
    enum class State { Cleared, Challenge, Locked, Unlockable };
    enum class UpdateResult { Ok, EmptyStatus, Except };

    // The packs, by ascending code: the built-in one is 0.

    /// The folder of their covers.
    static std::string Dirname();

    static int PackageCount();
    static int ExtraPackageCount();
    /// The built-in pack, and those that are unlocked.
    static int QueryCollectedPackageCount();
    static Packages GetPackages();
    static Packages GetExtraPackages();

    static Engine::Shared<Package> GetPackage(int64_t code);
    static Engine::Shared<Package> GetPackageAtIndex(int index);
    static Engine::Shared<Package> GetPackageAtTourCode(PatternType type, int64_t tourId);
    static Engine::Shared<Package> GetPackageAtPatternId(PatternType type, int64_t patternId);
    static Engine::Shared<Package> GetPackageAtMusicCode(int64_t musicCode);

    /// Takes the player's progress from the server and publishes "tour.updatepack". A failure changes nothing, and a
    /// reply that arrives after the service has closed is dropped.
    static void Update(Engine::Delegate<void(UpdateResult)> callback = {});
    /// Hands each status to its pack; those of unknown packs are ignored. ResetStatuses then gives the stages' states.
    static void UpdateLastStatuses(const std::vector<Engine::Shared<Domain::Entity::TourStatus>>& statuses);
    static void ResetStatuses();

    // A pack is new until it has been seen, which is stored for each user.
    static int GetNewPackageCount();
    static bool IsNewPackage(int64_t code);
    static void AddSeenPackages(int64_t userObjectId, const std::vector<int64_t>& codes);
    static void AddSeenAllPackages(int64_t userObjectId);
    static void RemoveSeenPackages(int64_t userObjectId, const std::vector<int64_t>& codes);
    static void RemoveAllSeenPackages(int64_t userObjectId);

    // Texts in the player's language.
    static MissLimitTexts MissLimitFormats();
    static std::string RewardFormat();
    static std::string PianoUnlockText();
    static std::string ToMissionTypeString(TourMissionType type);
    static std::string ToMissionValueString(TourMissionType type, double value);

    // One stage.

    /// The row's pattern must exist. Makes that pattern's piece a piece of the row's pack.
    Tour(Row assetModel, PatternType patternType, const MissLimitTexts& missLimitFormats,
         const std::string& rewardFormat);

    const Row& UnsafeRawAccess() const { return assetModel_; }
    int64_t Code() const { return assetModel_->code; }
    /// Its number within the pack.
    int64_t Stage() const { return assetModel_->stage; }
    int64_t PackageId() const { return assetModel_->packId; }
    int64_t PatternCode() const { return assetModel_->patternId; }

    /// The position in its list.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    PatternType GetPatternType() const { return patternType_; }
    Domain::Type::TourType StageType() const;
    const Engine::Shared<MusicPattern>& GetPattern() const { return pattern_; }
    Engine::Shared<Music> GetMusic() const;
    Engine::Shared<Composer> GetComposer() const;

    State GetState() const { return state_; }
    /// Whether it has ever been the first locked stage of its list.
    bool IsFirstLocked() const { return isFirstLocked_; }
    /// The player's best; 0 unless it is Cleared.
    int Star() const;

    std::optional<int> MissLimit() const { return assetModel_->missLimit; }
    const std::string& MissLimitCondString() const { return missLimitCondStr_; }
    bool HasMission() const { return assetModel_->missionType.has_value(); }
    std::optional<TourMissionType> MissionType() const;
    std::optional<int> MissionValue() const { return assetModel_->missionValue; }
    const std::string& MissionCondString() const { return missionCondStr_; }

    /// The shop's items that are offered with it. One that the shop lacks keeps its place, as null.
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    Engine::Shared<Store::GameItemProduct> GetItem(int index) const;

    // What the first clear gives. The text of an absent reward is empty.
    std::optional<int> GoldRewardQuantity() const { return assetModel_->goldRewardQuantity; }
    std::optional<int> JewelRewardQuantity() const { return assetModel_->jewelRewardQuantity; }
    const std::string& GoldRewardString() const { return goldRewardStr_; }
    const std::string& JewelRewardString() const { return jewelRewardStr_; }
    Engine::Shared<MusicPattern> PatternReward() const;
    Engine::Shared<Piano> PianoReward() const;

    void Dispose();
    std::string ToString() const;

private:
    friend TourList;  // Sets the state.

    Row assetModel_;
    int index_ = 0;
    PatternType patternType_;
    Engine::Shared<MusicPattern> pattern_;
    std::string missLimitCondStr_, missionCondStr_;
    State state_ = State::Cleared;
    bool isFirstLocked_ = false;
    std::vector<Engine::Shared<Store::GameItemProduct>> items_;
    std::string goldRewardStr_, jewelRewardStr_;
};

}  // namespace Program::Model::Service::Content

/*
 * Builds the tour packs when the singleton opens and answers lookups among them by code, index,
 * stage, chart or piece. Opening first maps pieces to stages, one map per difficulty, and then
 * passes those maps through the setup of the built-in pack and of each sheet row. Update fetches
 * the player's statuses, hands them to the packs, resets the stage lists, loads the seen packs and
 * only then notifies the observers. The functions at the end keep the seen set, whose size against
 * the number of packs gives the count of new ones.
 */
#include <algorithm>

#include "account/profile/account.h"
#include "account/reply_codes.h"
#include "content/music/music.h"
#include "content/settings/locale.h"
#include "content/stored_code_set.h"
#include "content/tour/tour_package.h"
#include "content/while_open.h"
#include "core/observer/observer.h"
#include "core/storage/app_storage.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "net/api/tour_game.h"
#include "net/records/tour_data.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Domain::Entity::TourStatus;
using Engine::Shared;
using Category = Music::Pattern::Category;
using Statuses = std::vector<Shared<TourStatus>>;
namespace Sheets = Domain::Asset;

namespace {

constexpr int64_t BUILT_IN_PACK = 0;
constexpr int64_t BUILT_IN_PACK_NAME = 14006009;

// Null for an unknown chart, so callers test the result before they read the piece.
Shared<Music> FindMusicOfPattern(int64_t patternId, Category category) {
    const auto pattern = Music::GetPattern(patternId, category);
    return pattern ? pattern->GetMusic() : nullptr;
}

/// Leaves out a stage whose chart is unknown. Throws when a piece has two stages.
template <class StageData>
TourList::RemainMap MapStagesByMusic(Category category) {
    // Keyed by the piece's code, with the stage's code as the value.
    TourList::RemainMap stages;
    for (const auto& row : MVC::Model<int64_t, StageData>::Values()) {
        const Shared<Music> music = FindMusicOfPattern(row->patternId, category);
        if (!music) {
            Engine::Log::Error(Engine::Format("TOUR:UNKNOWN_PATTERN:{0}, TOUR_ID:{1}", row->patternId, row->code));
        } else if (!stages.emplace(music->Code(), row->code).second) {
            // emplace keeps the first entry and reports false for the second: if piece 5 already
            // has stage 12, a row giving it stage 30 ends up here and stops the opening.
            throw Engine::ArgumentError(
                Engine::Format("TOUR:DUPLICATED_MUSIC:{0}, TOUR_ID:{1}", music->Code(), row->code));
        }
    }
    return stages;
}

/// The built-in pack has no row in the sheet: its pieces are those of the Normal stages that name it.
Shared<Sheets::TourPackData> MakeBuiltInRow() {
    auto stages = MVC::Model<int64_t, Sheets::TourNormalStageData>::Values().ToVector();
    // The pieces are collected in stage order, so rows for stages 3, 1, 2 give the pieces of 1, 2,
    // 3. Rows with equal stages keep their order from the sheet.
    std::ranges::stable_sort(stages, {}, [](const auto& stage) { return stage->stage; });

    std::vector<int64_t> musicIds;
    for (const auto& stage : stages) {
        const Shared<Music> music = FindMusicOfPattern(stage->patternId, Category::Basic);
        if (music && stage->packId == BUILT_IN_PACK) musicIds.push_back(music->Code());
    }

    // Written as JSON text into a row like those of the sheet, so that SetupPackage can read
    // musicId the same way for every pack.
    const auto row = Engine::MakeShared<Sheets::TourPackData>();
    row->code = BUILT_IN_PACK;
    row->name = BUILT_IN_PACK_NAME;
    row->musicId.SetRawString(Engine::ToJsonText(musicIds));
    return row;
}

/// The server lists only the packs that the player has touched.
Statuses WithEveryPack(Statuses statuses) {
    // Nulls go first, because the search below reads packId through each pointer.
    std::erase(statuses, nullptr);
    for (const auto& pack : Tour::GetPackages()) {
        // If the server lists packs 0 and 3 out of 0, 3 and 7, only 7 gets a blank status. An
        // empty reply gives every pack a blank one.
        if (std::ranges::find(statuses, pack->Code(), &TourStatus::packId) != statuses.end()) continue;
        statuses.emplace_back(Engine::MakeShared<TourStatus>())->packId = pack->Code();
    }
    return statuses;
}

}  // namespace

class Tour::_Singleton final : public ISingleton {
public:
    // Holds the same pack objects as the list below: the map serves lookups by code, the list
    // those by index.
    std::unordered_map<int64_t, Shared<Package>> packageMap;
    Packages packages;
    StoredCodeSet seenPackages{"nofxmoljphkikjv."};

    // These texts are read once, when the singleton is made; the miss limit and reward formats are
    // also given to each pack at setup.
    const MissLimitTexts missLimitFormats{Locale::Get(14001001, "Miss {0}_"), Locale::Get(14001000, "Complete Song_")};
    const std::string rewardFormat = Locale::Get(14000006, "+{0}_");
    const std::string pianoUnlockText = Locale::Get(14000007, "UNLOCK_");

    // The four maps must be complete before the first pack is set up, since every Setup receives
    // them by reference.
    void OpenSingleton() override {
        Package::RemainTours remainTours{
            .easy = MapStagesByMusic<Sheets::TourEasyStageData>(Category::Basic),
            .normal = MapStagesByMusic<Sheets::TourNormalStageData>(Category::Basic),
            .hard = MapStagesByMusic<Sheets::TourHardStageData>(Category::Basic),
            .master = MapStagesByMusic<Sheets::TourMasterStageData>(Category::Master),
        };

        // Set up before the extra packs, so it is the first to receive the shared maps; changing
        // the order could change which pack gets a piece's stages.
        SetupPackage(Package::Type::Classic, MakeBuiltInRow(), remainTours);
        for (const auto& row : MVC::Model<int64_t, Sheets::TourPackData>::Values()) {
            SetupPackage(Package::Type::Extra, row, remainTours);
        }
        // Index lookups follow the order of the codes, whatever the order of the sheet. The map is
        // unaffected, as it holds pointers and not positions.
        std::ranges::sort(packages, {}, &Package::Code);
    }

    void CloseSingleton() override {
        for (const auto& pack : packages) pack->Dispose();
    }

private:
    void SetupPackage(Package::Type type, const Package::Row& row, Package::RemainTours& remainTours) {
        const auto pack = Engine::MakeShared<Package>();
        // Setup has to come before the pack is entered below, because a fresh pack's code is 0
        // until then.
        pack->Setup(type, row, remainTours, row->musicId.ToArray(), missLimitFormats, rewardFormat);

        // Entering the map first means that a duplicate throws before the list grows. The built-in
        // pack already holds code 0, so a sheet row with that code is refused too.
        if (!packageMap.emplace(pack->Code(), pack).second) {
            throw Engine::ArgumentError(Engine::Format("TOUR:DUPLICATED_PACK:{0}", pack->Code()));
        }
        packages.push_back(pack);
    }
};

Shared<Core::ISingleton> Tour::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::string Tour::Dirname() {
    return Core::AppStorage::SetDirname("res/tourpack/", false);
}

Tour::MissLimitTexts Tour::MissLimitFormats() {
    return Singleton().missLimitFormats;
}

std::string Tour::RewardFormat() {
    return Singleton().rewardFormat;
}

std::string Tour::PianoUnlockText() {
    return Singleton().pianoUnlockText;
}

// The packs.

int Tour::PackageCount() {
    return static_cast<int>(Singleton().packages.size());
}

int Tour::ExtraPackageCount() {
    return static_cast<int>(GetExtraPackages().size());
}

int Tour::QueryCollectedPackageCount() {
    // The built-in pack is playable without any status, so it counts even before the first update;
    // an extra one counts once its status says it is unlocked.
    return static_cast<int>(std::ranges::count_if(Singleton().packages, &Package::IsPlayable));
}

Tour::Packages Tour::GetPackages() {
    return Singleton().packages;
}

Tour::Packages Tour::GetExtraPackages() {
    Packages packs = GetPackages();
    // Erases from a copy; the singleton's own list keeps the built-in pack.
    std::erase_if(packs, [](const auto& pack) { return pack->PackageType() != Package::Type::Extra; });
    return packs;
}

Shared<TourPackage> Tour::GetPackage(int64_t code) {
    const auto* found = Engine::FindValue(Singleton().packageMap, code);
    return found ? *found : nullptr;
}

Shared<TourPackage> Tour::GetPackageAtIndex(int index) {
    return Ext::Collection::ArrayExtension::GetAtSafe(Singleton().packages, index);
}

// The difficulty is needed beside the code, because each difficulty has its own sheet of stages
// and its own list in the pack.
Shared<TourPackage> Tour::GetPackageAtTourCode(PatternType type, int64_t tourId) {
    for (const auto& pack : Singleton().packages) {
        if (pack->GetTour(type, tourId)) return pack;
    }
    return nullptr;
}

// Goes from the chart to its piece and trusts the pack id held there, without searching the packs'
// stages as GetPackageAtTourCode does. The type is turned into a category because charts are
// looked up by category.
Shared<TourPackage> Tour::GetPackageAtPatternId(PatternType type, int64_t patternId) {
    const Shared<Music> music = FindMusicOfPattern(patternId, Music::Pattern::ToCategory(type));
    return music ? GetPackage(music->PackId()) : nullptr;
}

Shared<TourPackage> Tour::GetPackageAtMusicCode(int64_t musicCode) {
    const Shared<Music> music = Music::GetMusic(musicCode);
    return music ? GetPackage(music->PackId()) : nullptr;
}

// The player's progress.

void Tour::Update(Engine::Delegate<void(UpdateResult)> callback) {
    RequireOpen();
    HandleOnlyCodes({});
    // If the tour closes before the reply arrives, nothing below runs, and the callback isn't
    // called either.
    Api::Http::TourGame::getStatus(
        WhileOpen<Tour>([callback](const Api::Http::Handle& handle, const std::optional<Statuses>& statuses) {
            // After a failed request the earlier statuses and the seen set stay as they were, and
            // observers aren't notified.
            if (!Api::Http::IsSuccess(handle)) return callback(UpdateResult::Except);

            // The statuses must be in the packs before ResetStatuses runs, as UpdateLastStatus
            // leaves resetting the lists to its caller.
            UpdateLastStatuses(WithEveryPack(statuses.value_or(Statuses())));
            ResetStatuses();
            // The test accepts only codes of packs that exist. GetNewPackageCount depends on this:
            // a code left over from a dropped pack would lower its result.
            Singleton().seenPackages.Load(Account::GetUserObjectId(),
                                          [](int64_t code) { return GetPackage(code) != nullptr; });
            Core::Observer::Notify("tour.updatepack");
            callback(UpdateResult::Ok);
        }));
}

void Tour::UpdateLastStatuses(const Statuses& statuses) {
    for (const auto& status : statuses) {
        // A status for a pack that the sheet doesn't have is skipped.
        if (const auto pack = GetPackage(status->packId)) pack->UpdateLastStatus(status);
    }
}

void Tour::ResetStatuses() {
    for (const auto& pack : Singleton().packages) {
        for (const auto& tours : {pack->NormalTours(), pack->HardTours(), pack->EasyTours(), pack->MasterTours()}) {
            tours->ResetStatus();
        }
    }
}

// The packs that have been seen.

int Tour::GetNewPackageCount() {
    // With 5 packs of which 2 have been seen, gives 3. The subtraction holds only while the seen
    // set contains nothing but codes of existing packs.
    return PackageCount() - Singleton().seenPackages.Count();
}

bool Tour::IsNewPackage(int64_t code) {
    return !Singleton().seenPackages.Contains(code);
}

void Tour::AddSeenPackages(int64_t userObjectId, const std::vector<int64_t>& codes) {
    Singleton().seenPackages.Add(userObjectId, codes);
}

void Tour::AddSeenAllPackages(int64_t userObjectId) {
    // Gathered first so that the set receives all the codes in a single Add.
    std::vector<int64_t> codes;
    for (const auto& pack : Singleton().packages) codes.push_back(pack->Code());
    AddSeenPackages(userObjectId, codes);
}

void Tour::RemoveSeenPackages(int64_t userObjectId, const std::vector<int64_t>& codes) {
    Singleton().seenPackages.Remove(userObjectId, codes);
}

void Tour::RemoveAllSeenPackages(int64_t userObjectId) {
    Singleton().seenPackages.RemoveAll(userObjectId);
}

}  // namespace Program::Model::Service::Content

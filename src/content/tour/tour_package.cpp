/*
 * Assembles a pack from its row, its pieces and four stage lists, one for each difficulty, and
 * answers questions that span them. Setup fills the lists first and then derives the pieces and
 * composers. Later, UpdateLastStatus passes the player's last cleared stage to each list, which
 * records the progress; the states and the last challenge stages that GetProgressingTour and
 * QueryClearedStageCount read change only when the lists' ResetStatus runs.
 */
#include "content/tour/tour_package.h"

#include <algorithm>

#include "content/composers/composer.h"
#include "content/preloaded_image.h"
#include "content/settings/locale.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "net/cdn/www_path.h"
#include "net/records/tour_data.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Engine::Format;
using Engine::Shared;
using Ext::Collection::ArrayExtension;
namespace Sheets = Domain::Asset;

namespace {

// Each difficulty has its own row type. Returning them all as Tour::Row gives the four instances
// one signature, so that each fits TourList::RowFinder.
template <class StageData>
Tour::Row FindRow(int64_t code) {
    return MVC::Model<int64_t, StageData>::Get(code);
}

}  // namespace

void TourPackage::Setup(Type packageType, Row assetModel, RemainTours& remainTours,
                        const std::vector<int64_t>& musicIds, const Tour::MissLimitTexts& missLimitFormats,
                        const std::string& rewardFormat) {
    type_ = packageType;
    assetModel_ = std::move(assetModel);
    // Must precede the lists, which take code_ as their pack id and use it to find their owner.
    // Without a row, the fields that ReadRow fills keep their initial values.
    if (assetModel_) ReadRow();

    const auto setupList = [&](PatternType type, TourList::RemainMap& remain, TourList::RowFinder rows) {
        GetTours(type)->Setup(code_, musicIds, remain, rows, type, missLimitFormats, rewardFormat);
    };
    setupList(PatternType::Normal, remainTours.normal, &FindRow<Sheets::TourNormalStageData>);
    setupList(PatternType::Hard, remainTours.hard, &FindRow<Sheets::TourHardStageData>);
    setupList(PatternType::Easy, remainTours.easy, &FindRow<Sheets::TourEasyStageData>);
    setupList(PatternType::Master, remainTours.master, &FindRow<Sheets::TourMasterStageData>);

    CollectMusics(musicIds);
    // Reads the Normal list, so it can only run once that has been set up.
    CollectComposers();
}

void TourPackage::ReadRow() {
    code_ = assetModel_->code;
    price_ = assetModel_->unlockPrice;
    newArrival_ = assetModel_->newArrival;
    name_ = Locale::Get(assetModel_->name, "PACKAGE_");
    // Only an Extra pack gets a cover from its row. This relies on Setup having set type_ before
    // the call.
    if (type_ != Type::Extra) return;

    imageUrl_ = PreloadedImage(assetModel_->imageUrl, Tour::Dirname(), std::to_string(code_));
}

void TourPackage::CollectMusics(const std::vector<int64_t>& musicIds) {
    for (const int64_t id : musicIds) {
        const Shared<Music> music = Music::GetMusic(id);
        if (!music) {
            Engine::Log::Error(Format("TOUR:UNKNOWN_MUSIC:{0}, PACK:{1}", id, code_));
        } else if (!HasMusic(id)) {
            orderedMusics_.push_back(music);
        }
    }
}

void TourPackage::CollectComposers() {
    for (const auto& tour : *normalTours_) {
        const Shared<Composer> composer = tour->GetComposer();
        // A composer is handled at their first Normal stage, which also fixes their place in
        // stageComposerList_.
        if (!composer || composers_.contains(composer->Code())) continue;

        stageComposerList_.push_back(composer);
        // The reference is to the entry in composers_, so the trimming below leaves the composer's
        // own list whole. A composer with ten pieces, three of them in Normal stages here, ends up
        // with those three.
        Musics& musics = composers_[composer->Code()] = composer->Musics();
        std::erase_if(musics, [this](const auto& music) { return !normalTours_->GetAtMusicCode(music->Code()); });
    }
}

void TourPackage::Dispose() {
    for (const auto& tours : Lists()) tours->Dispose();
}

std::string TourPackage::ToString() const {
    return Format("PACK:{0}, TYPE:{1}, NAME:{2}, STATUS:{3}", code_, type_, name_, lastStatus_);
}

// The stages.

std::array<Shared<TourList>, 4> TourPackage::Lists() const {
    return {normalTours_, hardTours_, masterTours_, easyTours_};
}

Shared<TourList> TourPackage::GetTours(PatternType type) const {
    switch (type) {
        case PatternType::Normal: return normalTours_;
        case PatternType::Hard: return hardTours_;
        case PatternType::Easy: return easyTours_;
        case PatternType::Master: return masterTours_;
        default: return nullptr;
    }
}

Shared<Tour> TourPackage::GetTour(PatternType type, int64_t code) const {
    const auto tours = GetTours(type);
    return tours ? tours->Get(code) : nullptr;
}

Shared<Tour> TourPackage::GetTourAtIndex(PatternType type, int index) const {
    const auto tours = GetTours(type);
    return tours ? tours->GetAtIndex(index) : nullptr;
}

// Picks the stage to continue with by comparing how far the last challenge stage of each list has
// come. The result is null if the chosen list has no such stage.
Shared<Tour> TourPackage::GetProgressingTour() const {
    if (IsClearedBelowMaster()) return masterTours_->GetLastChallengeTour();

    const int easy = ProgressIndex(*easyTours_, "EASY");
    const int normal = ProgressIndex(*normalTours_, "NORMAL");
    const int hard = ProgressIndex(*hardTours_, "HARD");
    // No list has got past its first stage, so the player starts on Easy.
    if (easy == 0 && normal == 0 && hard == 0) return easyTours_->GetLastChallengeTour();

    // Easy must be strictly ahead and unfinished to lead; on a tie Normal leads.
    const bool easyLeads = easy > normal && !easyTours_->IsAllCleared();
    // With easy 4, normal 2 and hard 1, Easy leads and 4 > 1, so Easy is chosen while Normal is
    // unfinished. With easy 2, normal 3 and hard 3, Normal leads but is not ahead of Hard, so Hard
    // is chosen. Once all of Normal is cleared, Hard is chosen even if Easy leads.
    if ((easyLeads ? easy : normal) <= hard || normalTours_->IsAllCleared()) return hardTours_->GetLastChallengeTour();
    return (easyLeads ? easyTours_ : normalTours_)->GetLastChallengeTour();
}

int TourPackage::ProgressIndex(const TourList& tours, const char* tag) const {
    // Null before the list's first ResetStatus and for an empty list; it then counts as 0, like
    // standing on the first stage.
    if (const auto& tour = tours.GetLastChallengeTour()) return tour->Index();

    Engine::Log::Warning(Format("TOUR:GET_PROGRESS_TOUR:{0}_IS_NULL:PACK:{1}", tag, code_));
    return 0;
}

bool TourPackage::IsClearedBelowMaster() const {
    return easyTours_->IsAllCleared() && normalTours_->IsAllCleared() && hardTours_->IsAllCleared();
}

int TourPackage::QueryStageCount() const {
    int count = 0;
    for (const auto& tours : Lists()) count += tours->Count();
    return count;
}

int TourPackage::QueryClearedStageCount() const {
    int count = 0;
    for (const auto& tours : Lists()) count += tours->QueryClearedStageCount();
    return count;
}

// The pieces and their composers.

Shared<Music> TourPackage::GetMusicByIndex(int index) const {
    return ArrayExtension::GetAtSafe(orderedMusics_, index);
}

bool TourPackage::HasMusic(int64_t code) const {
    return std::ranges::find(orderedMusics_, code, &Music::Code) != orderedMusics_.end();
}

Shared<Composer> TourPackage::GetStageComposerAtIndex(int index) const {
    return ArrayExtension::GetAtSafe(stageComposerList_, index);
}

TourPackage::Musics TourPackage::GetMusicsByComposer(int64_t composerId) const {
    const Musics* musics = Engine::FindValue(composers_, composerId);
    return musics ? *musics : Musics();
}

int TourPackage::GetMusicCountByComposer(int64_t composerId) const {
    return static_cast<int>(GetMusicsByComposer(composerId).size());
}

// The player's status.

void TourPackage::UpdateLastStatus(Status status) {
    lastStatus_ = std::move(status);
    // Without a status each list gets 0 as its last code. The lists only add to their progress, so
    // an earlier stage in a later status takes nothing back.
    for (const auto& tours : Lists()) tours->SetStageStatuses(GetLastCode(lastStatus_, tours->GetPatternType()));
}

int64_t TourPackage::GetLastCode(const Status& status, PatternType type) {
    if (!status) return 0;

    switch (type) {
        case PatternType::Normal: return status->normalLastStage;
        case PatternType::Hard: return status->hardLastStage;
        case PatternType::Easy: return status->easyLastStage;
        case PatternType::Master: return status->masterLastStage;
        default: return 0;
    }
}

}  // namespace Program::Model::Service::Content

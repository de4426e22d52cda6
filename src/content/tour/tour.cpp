/*
 * Turns one row of a stage table into a stage: the constructor looks up the pattern and the shop
 * items and prepares the condition and reward texts once, and the getters then read the row or
 * those results. The state is not worked out here; TourList sets it from the player's progress,
 * and Star depends on it. Pattern and piano rewards are looked up at each call. Dispose lets go of
 * the row, so getters that read it must not be called afterwards.
 */
#include "content/tour/tour.h"

#include "account/profile/account.h"
#include "account/store/product_lists.h"
#include "content/music/music_status.h"
#include "content/piano/piano.h"
#include "content/settings/locale.h"
#include "foundation/containers/array_extension.h"
#include "foundation/text/grouped_numbers.h"

namespace Program::Model::Service::Content {

using Domain::Type::TourType;
using Engine::Format;
using Engine::Shared;

namespace {

std::string FadeName(int fade) {
    switch (static_cast<Domain::Type::NoteVisibleType>(fade)) {
        case Domain::Type::NoteVisibleType::FadeIn: return Locale::Get(14001011, "IN_");
        case Domain::Type::NoteVisibleType::FadeOut: return Locale::Get(14001012, "OUT_");
        default: return Locale::Get(14001010, "OFF_");
    }
}

}  // namespace

std::string Tour::ToMissionTypeString(TourMissionType type) {
    switch (type) {
        case TourMissionType::ComboGreaterThan: return Locale::Get(14001002, "COMBO_");
        case TourMissionType::AccuracyGreaterThan: return Locale::Get(14001003, "ACCURACY_");
        case TourMissionType::ScoreGreaterThan: return Locale::Get(14001004, "SCORE_");
        case TourMissionType::PlayWithFade: return Locale::Get(14001005, "FADE-_");
        case TourMissionType::PlayWithSpeed: return Locale::Get(14001006, "SPEED_");
    }
    // Reached when the row holds a number that no case covers, since MissionType casts it
    // unchecked.
    return "MISSION";
}

std::string Tour::ToMissionValueString(TourMissionType type, double value) {
    // Drops the fraction, so 3.9 becomes 3. Accuracy and types without a case use the full value
    // instead.
    const int whole = static_cast<int>(value);
    switch (type) {
        case TourMissionType::ComboGreaterThan:
        case TourMissionType::ScoreGreaterThan:
            return Ext::String::StringExtension::ToCommaSeparatedStringI(std::max(0, whole));
        case TourMissionType::AccuracyGreaterThan: return Format(Locale::Get(14001008, "{0:0.##}%_"), value);
        case TourMissionType::PlayWithFade: return FadeName(whole);
        case TourMissionType::PlayWithSpeed: return Engine::ToText(whole);
    }
    return Engine::ToText(value);
}

// Members are initialised in the order of their declaration, and pattern_ relies on it:
// PatternCode reads the row through assetModel_, which must be set by then because the parameter
// has been moved from.
Tour::Tour(Row assetModel, PatternType patternType, const MissLimitTexts& missLimitFormats,
           const std::string& rewardFormat)
    : assetModel_(std::move(assetModel)),
      patternType_(patternType),
      pattern_(Music::GetPatternByType(PatternCode(), patternType)) {
    GetMusic()->SetPackId(PackageId());

    for (const std::optional<int64_t>& itemId : {assetModel_->itemId1, assetModel_->itemId2}) {
        if (itemId) items_.push_back(Store::GameItemProducts().Find(*itemId));
    }

    // Tests whether a limit is present, not its size: a limit of 0 takes the first text, a missing
    // one the second.
    missLimitCondStr_ = Format(missLimitFormats[MissLimit() ? 0 : 1], MissLimit().value_or(0));
    if (const auto mission = MissionType()) {
        missionCondStr_ = Format("{0} {1}", ToMissionTypeString(*mission),
                                 ToMissionValueString(*mission, MissionValue().value_or(0)));
    }

    // Presence counts here too, so a quantity of 0 still gets a text.
    if (GoldRewardQuantity()) goldRewardStr_ = Format(rewardFormat, GoldRewardQuantity());
    if (JewelRewardQuantity()) jewelRewardStr_ = Format(rewardFormat, JewelRewardQuantity());
}

TourType Tour::StageType() const {
    switch (patternType_) {
        case PatternType::Hard: return TourType::Hard;
        case PatternType::Easy: return TourType::Easy;
        case PatternType::Master: return TourType::Master;
        default: return TourType::Normal;
    }
}

Shared<Music> Tour::GetMusic() const {
    return pattern_ ? pattern_->GetMusic() : nullptr;
}

Shared<Composer> Tour::GetComposer() const {
    return GetMusic()->GetComposer();
}

int Tour::Star() const {
    const auto status = Account::GetMyMusicStatus();
    // A Tour starts out as Cleared, so this test reflects the player's progress only after
    // TourList::ResetStatus has run.
    if (state_ != State::Cleared || !pattern_ || !status) return 0;

    return MusicStatusWrapper::GetStarSafe(
        status->GetStdRecordBundle().GetRecordByType(pattern_->Code(), pattern_->Type()));
}

std::optional<Tour::TourMissionType> Tour::MissionType() const {
    if (!HasMission()) return std::nullopt;
    return static_cast<TourMissionType>(*assetModel_->missionType);
}

Shared<Store::GameItemProduct> Tour::GetItem(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(items_, index);
}

Shared<MusicPattern> Tour::PatternReward() const {
    // The reward has the stage's own difficulty: a Hard stage gives the Hard pattern of the
    // rewarded code.
    return assetModel_->patternReward ? Music::GetPatternByType(*assetModel_->patternReward, patternType_) : nullptr;
}

Shared<Piano> Tour::PianoReward() const {
    return assetModel_->pianoReward ? Piano::GetPiano(*assetModel_->pianoReward) : nullptr;
}

void Tour::Dispose() {
    assetModel_ = nullptr;
    items_.clear();
}

std::string Tour::ToString() const {
    return Format("{0}, {1}: {2}", patternType_, state_, assetModel_);
}

}  // namespace Program::Model::Service::Content

/*
 * Turns the stages of a tour package into the page data behind the cards and the progress strip.
 * DoResetViewDatas takes or creates the container, sets its unlock text and selection, then walks
 * the stages in list order. MakePage fills in what a stage and its package decide by themselves;
 * the strip's state and the last-challenge flag are added in the loop, because they depend on the
 * stages already passed. Records and composer statistics are read from the account during the
 * build, so later changes show only after a forced rebuild.
 */
#include "flow/tour/tour_page_datas.h"

#include <algorithm>

#include "account/pictures/cdn_loader.h"
#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/music/music_status.h"
#include "content/piano/piano.h"
#include "content/settings/locale.h"
#include "flow/convert_helper.h"
#include "platform/runtime/format.h"

namespace Program::Presents::Helper::TourPageDatas {

using namespace Model::Service::Content;
using Engine::Shared;
using Unit::TourPageViewData;

namespace {

constexpr int64_t CLEAR_STAGE_TEXT = 14000008;
constexpr int64_t CLEAR_TECHNICAL_TEXT = 14000010;
constexpr int64_t PURCHASE_TEXT = 14000012;

// The clamp has to come before the cast: -1 cast directly would become 4294967295.
uint32_t NotBelowZero(int value) {
    return static_cast<uint32_t>(std::max(0, value));
}

/// The cards and the strip each have their own enumeration of the same four looks.
template <class Look>
Look LookOf(Tour::State state) {
    switch (state) {
        case Tour::State::Cleared: return Look::Cleared;
        case Tour::State::Challenge: return Look::Challenge;
        case Tour::State::Unlockable: return Look::Unlockable;
        // A state without a case of its own is shown as Locked.
        default: return Look::Locked;
    }
}

// The order of the checks is the order of precedence: a package that is not playable asks for the
// purchase even on Master. The last text counts stages from 1, so a `current` of 4 puts 5 into the
// placeholder.
std::string UnlockCondition(const Tour::Package& package, const Tour::TourList& stages, int current) {
    if (!package.IsPlayable()) return Locale::Get(PURCHASE_TEXT, "PURCHASE_");
    if (stages.GetPatternType() == PatternType::Master && !package.IsAvailableMasterMode()) {
        return Locale::Get(CLEAR_TECHNICAL_TEXT, "TECHNICAL ALL CLEAR_");
    }
    return Engine::Format(Locale::Get(CLEAR_STAGE_TEXT, "STAGE {0} CLEAR_"), current + 1);
}

Unit::TourCellView::LockedType LockedTypeOf(const Tour::Package& package, const Tour& stage) {
    using LockedType = Unit::TourCellView::LockedType;

    // Purchase outranks the stage's own lock, so in an unplayable package even the first locked
    // stage reads RequirePurchase.
    if (!package.IsPlayable()) return LockedType::RequirePurchase;
    return stage.IsFirstLocked() ? LockedType::First : LockedType::AfterFirst;
}

void FillComposer(TourPageViewData& page, const Composer& composer) {
    // A picture group that is null gives a null picture instead of a lookup.
    const auto pictureIn = [&](const CdnLoader::Group& all) { return all ? all->DataAt(composer.Index()) : nullptr; };
    page.large = pictureIn(CdnLoader::LargeComposers());
    page.small = pictureIn(CdnLoader::SmallComposers());
    page.name = composer.Name();

    const Shared<ComposerStatus> status = Account::GetMyComposerStatus();
    page.statPoint =
        NotBelowZero(ComposerStatusWrapper::GetStatSafe(status ? status->GetData(composer.Code()) : nullptr));
}

void FillMusic(Unit::TourMusicViewData& music, const Tour& stage) {
    const MusicPattern& pattern = *stage.GetPattern();
    music.title = stage.GetMusic()->Title();
    music.difficult = NotBelowZero(pattern.Difficult());
    music.unknown = pattern.UnknownDifficult();

    const Shared<MusicStatus> status = Account::GetMyMusicStatus();
    // Star and score keep their initial values until the stage is cleared, even if a record for
    // the same pattern exists.
    if (!status || stage.GetState() != Tour::State::Cleared) return;

    const auto record = status->GetStdRecordBundle().GetRecordByType(pattern.Code(), pattern.Type());
    music.star = NotBelowZero(MusicStatusWrapper::GetStarSafe(record));
    music.score = MusicStatusWrapper::GetScoreSafe(record);
}

void FillMissions(TourPageViewData& page, const Tour& stage) {
    using Operator = Unit::TourConditionObject::Operator;

    const bool cleared = stage.GetState() == Tour::State::Cleared;
    // The miss limit is the first mission of each page. A limit of 0 is compared with Equal,
    // another limit, such as 5, with Less.
    page.AppendMissions(
        {stage.MissLimitCondString(), stage.MissLimit() ? Operator::Less : Operator::Equal, {}, cleared});
    if (!stage.HasMission()) return;

    const bool fixesSpeed = stage.MissionType() == Tour::TourMissionType::PlayWithSpeed;
    const bool fixesFade = stage.MissionType() == Tour::TourMissionType::PlayWithFade;
    // A speed or fade mission prescribes a setting, so its value also goes to the page and its
    // operator is Equal. Other missions leave both fields alone and use Greater.
    if (fixesSpeed) page.speed = stage.MissionValue();
    if (fixesFade) page.fade = stage.MissionValue();
    page.AppendMissions(
        {stage.MissionCondString(), fixesSpeed || fixesFade ? Operator::Equal : Operator::Greater, {}, cleared});
}

void FillRewards(TourPageViewData& page, const Tour& stage) {
    using Type = Unit::TourRewardObject::RewardType;

    // A quantity of zero adds no entry, so the list holds between none and three rewards.
    if (stage.GoldRewardQuantity()) page.AppendRewards({.type = Type::Gold, .value = stage.GoldRewardString()});
    if (stage.JewelRewardQuantity()) page.AppendRewards({.type = Type::Jewel, .value = stage.JewelRewardString()});
    if (const Shared<Piano> piano = stage.PianoReward()) {
        page.hasPianoReward = true;
        page.AppendRewards({Type::Piano, piano->IconPath(), Tour::PianoUnlockText()});
    }
}

/// All that does not depend on the stages before it.
Shared<TourPageViewData> MakePage(const Tour::Package& package, const Tour& stage) {
    const auto page = Engine::MakeShared<TourPageViewData>();
    page->index = stage.Index();
    page->stage = static_cast<int>(stage.Stage());
    page->cellState = ToState(stage.GetState());
    page->lockedType = LockedTypeOf(package, stage);
    page->diffucultType = ConvertHelper::ToDiffType(stage.GetPatternType());

    if (const Shared<Composer> composer = stage.GetComposer()) FillComposer(*page, *composer);
    FillMusic(page->musicViewData, stage);
    FillMissions(*page, stage);
    FillRewards(*page, stage);
    return page;
}

}  // namespace

Unit::TourCellView::State ToState(Tour::State state) {
    return LookOf<Unit::TourCellView::State>(state);
}

// `forceLocked` overrides the stage's own state: a Cleared stage then gives Locked.
Unit::StageProgressButton::State ToProgressState(Tour::State state, bool forceLocked) {
    return LookOf<Unit::StageProgressButton::State>(forceLocked ? Tour::State::Locked : state);
}

Shared<Unit::TourPageViewDatas> DoResetViewDatas(Shared<Unit::TourPageViewDatas> target, const Tour::Package& package,
                                                 const Tour::TourList& stages, bool force, std::optional<int> focus) {
    // Data that is kept stays wholly untouched, and `focus` is ignored. A forced reset refills the
    // same object, so those who hold it see the new pages.
    if (target && !force) return target;
    if (!target) target = Engine::MakeShared<Unit::TourPageViewDatas>();

    // Without a challenge stage this is 0, which serves both the unlock text and the default
    // selection.
    const int current = stages.GetLastChallengeTour() ? stages.GetLastChallengeTour()->Index() : 0;
    target->Clear();
    target->Reserve(stages.StageCount());
    target->SetUnlockCondString(UnlockCondition(package, stages, current));
    target->SetSelectedIndex(focus.value_or(current));
    target->SetLastClearedIndex(0);

    bool isPastChallenge = false;
    for (const Shared<Tour>& stage : stages) {
        const bool isChallenge = stage->GetState() == Tour::State::Challenge;
        const bool isLast = stage->Index() == stages.Count() - 1;

        const Shared<TourPageViewData> page = MakePage(package, *stage);
        // The flag still describes only the earlier stages here, so the challenge stage itself is
        // not locked. Cleared, Challenge, Unlockable becomes Cleared, Challenge, Locked.
        page->progressState = ToProgressState(stage->GetState(), isPastChallenge);
        // Marks one stage of a purchased package: the first in Challenge, or the last stage if
        // none came before it. With ten stages and the challenge at index 3, only 3 is marked;
        // with all cleared, it is 9.
        page->isLastChallange = package.IsPurchased() && !isPastChallenge && (isChallenge || isLast);
        target->Add(page);

        isPastChallenge |= isChallenge;
        // Later stages overwrite earlier ones, so the last cleared stage in list order remains;
        // with none cleared, it stays 0.
        if (stage->GetState() == Tour::State::Cleared) target->SetLastClearedIndex(stage->Index());
    }
    return target;
}

}  // namespace Program::Presents::Helper::TourPageDatas

// The half of ComposerPageHelper that fills view data.

#include "account/pictures/cdn_loader.h"
#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/game/game.h"
#include "content/league/league.h"
#include "content/league/league_schedule.h"
#include "content/music/music_status.h"
#include "content/settings/locale.h"
#include "controllers/composer_page/composer_page_helper.h"
#include "foundation/text/grouped_numbers.h"
#include "foundation/time/timer.h"

namespace Program::Presents::Helper::ComposerPageHelper {

using namespace Models;
using Engine::MakeShared;
using Engine::Shared;
using Composers = std::vector<Shared<Composer>>;

namespace {

constexpr int64_t MY_SCORE_TEXT = 20013001;

// The fields filled through this are unsigned, and a bare cast would turn -1 into 4294967295. Here
// -1 gives 0, while 7 stays 7.
uint32_t NotBelowZero(int value) {
    return static_cast<uint32_t>(std::max(0, value));
}

// Looks the picture up by the composer's index, not by their code. Without a group the result is
// null, so the entry is still built, with no picture.
Shared<Engine::Sprite> PictureOf(const Composer& composer, const CdnLoader::Group& all) {
    return all ? all->DataAt(composer.Index()) : nullptr;
}

uint32_t StatPointOf(const Composer& composer, const ComposerStatus& cstatus) {
    return NotBelowZero(ComposerStatusWrapper::GetStatSafe(cstatus.GetData(composer.Code())));
}

// Keeps the schedule's own order, and is empty when there is no current schedule. The order
// matters beyond this function: UpdateStats matches view entries to composers by position alone,
// so the list that fills a page and the list that later updates it must run alike.
Composers TodaysComposers() {
    const Shared<LeagueSchedule> schedule = LeagueSchedule::CurrentSchedule();

    Composers composers;
    for (int index = 0; schedule && index < schedule->ComposerCount(); ++index) {
        composers.push_back(schedule->GetComposerAtIndex(index));
    }
    return composers;
}

void SetComposerViewData(Unit::ComposerViewData& data, const Composer& composer, const ComposerStatus& cstatus) {
    data.small = PictureOf(composer, CdnLoader::SmallComposers());
    data.large = PictureOf(composer, CdnLoader::LargeComposers());
    data.name = composer.Name();
    data.ageBegin = composer.BirthYear();
    data.ageEnd = composer.DeathYear();
    data.era = composer.Era();
    data.statPoint = StatPointOf(composer, cstatus);
}

/// `makeEntry` turns one of the composer's charts into its record.
template <class MakeEntry>
void SetMusicViewDatas(Unit::ComposerViewData& data, const Composer& composer, MakeEntry makeEntry) {
    // Each category gets a list of its own, and all of them walk the collectable pieces in the
    // same order. An index therefore means the same piece in every category, and a page can change
    // category without translating it.
    for (int category = 0; category < Unit::CATEGORY_COUNT; ++category) {
        const auto musics = MakeShared<Unit::MusicViewDatas>();
        for (const Shared<Music>& music : composer.CollectableMusics()) {
            musics->Add(makeEntry(music->Item(GetPatternType(category))));
        }
        data.musicViewDatas[category] = musics;
    }
}

/// All but the state.
void SetMusicViewData(Unit::MusicViewData& data, const MusicPattern& pattern, const Shared<MusicRecord>& record) {
    using AllCombo = Unit::MusicButton::AllComboState;

    data.title = pattern.GetMusic()->Title();
    // Holds the category index rather than the enum's value, so Hard is stored as 2.
    data.patternType = NotBelowZero(ToCategoryIndex(pattern.Type()));
    data.difficult = NotBelowZero(pattern.Difficult());
    data.unknown = pattern.UnknownDifficult();
    data.star = NotBelowZero(MusicStatusWrapper::GetStarSafe(record));
    data.allcomb = MusicStatusWrapper::GetAllComboSafe(record) ? AllCombo::Tier1 : AllCombo::None;
}

void SetLeagueComposerViewData(LeagueUnit::LeagueComposerViewData& data, const League& league) {
    const Shared<Ext::Timer> timer = league.GetTimer();
    // The duration is cast before the division so that fractions survive: 90500 ms becomes 90.5
    // seconds, where whole numbers would give 90.
    data.timerData = {timer, View::Common::TimerLabel::Type::Decrease,
                      static_cast<double>(timer->GetDurationMs()) / 1000};
    data.timerFormat = League::TimerFormat();
    data.resetTimer = true;
    data.tierGradeText = League::TierToString(league.Tier());
}

// Stars, all-combo and score come from the league's record of the chart, not from the standard one
// that the collection shows.
void SetLeagueMusicViewData(LeagueUnit::LeagueMusicViewData& data, const Shared<MusicPattern>& pattern,
                            const MusicStatus& mstatus, const League& league, bool rotation) {
    const auto record = mstatus.GetLeagueRecordBundle().GetRecordByType(pattern->Code(), pattern->Type());
    const int score = MusicStatusWrapper::GetScoreSafe(record);

    SetMusicViewData(data, *pattern, record);
    // One league point is enough for gold here, and stars do not count because `useStateGolden` is
    // off. A locked piece stays locked even with a score, since QueryPatternState tests the lock
    // before it looks at `forceGolden`.
    data.state = QueryPatternState(mstatus, pattern, rotation, /*useStateGolden=*/false, /*forceGolden=*/score > 0,
                                   /*useLeagueRecord=*/true);
    data.highestUserCount = league.GetBestMusicUserCount(pattern->GetMusic());
    data.myScoreTitle = Locale::Get(MY_SCORE_TEXT, "MY SCORE");
    data.myScore = Ext::String::StringExtension::ToCommaSeparatedStringI(score);
    data.isRotation = pattern->IsRotation();
}

/// Of the one composer with that code, or without a code of all.
template <class Datas>
void UpdateStats(Datas& datas, const Composers& composers, int64_t userObjectId, std::optional<int64_t> code = {}) {
    const Shared<ComposerStatus> cstatus = Account::GetMyComposerStatus();
    // Entry and composer are paired by index, so with unequal counts the loop could read past the
    // end of `composers` or give points to the wrong entry. A list that has not been filled yet
    // has a count of 0 and is left alone as well.
    if (!cstatus || userObjectId != Account::GetUserObjectId() || datas.Count() != std::ssize(composers)) return;

    for (int index = 0; index < datas.Count(); ++index) {
        const Composer& composer = *composers[index];
        // Changes the stat point in place and leaves the rest of the entry, with its music lists,
        // as it was built.
        if (!code || code == composer.Code()) datas[index]->statPoint = StatPointOf(composer, *cstatus);
    }
}

}  // namespace

// Entries are added in catalogue order, which UpdateComposerStat counts on when it pairs them with
// the catalogue again.
void SetCollectionViewDatas(const MusicStatus& mstatus, const ComposerStatus& cstatus,
                            Unit::ComposerViewDatas::Records& target, bool rotation, bool useStateGolden) {
    const auto makeEntry = [&](const Shared<MusicPattern>& pattern) {
        const auto entry = MakeShared<Unit::MusicViewData>();
        SetMusicViewData(*entry, *pattern,
                         mstatus.GetStdRecordBundle().GetRecordByType(pattern->Code(), pattern->Type()));
        // The state is set apart from the other fields because the two pages judge gold
        // differently: here by the stars of the standard record, in the league by its score.
        entry->state = QueryPatternState(mstatus, pattern, rotation, useStateGolden, /*forceGolden=*/false,
                                         /*useLeagueRecord=*/false);
        return entry;
    };

    target.clear();
    for (const Shared<Composer>& composer : Composer::Composers()) {
        const auto data = MakeShared<Unit::ComposerViewData>();
        SetComposerViewData(*data, *composer, cstatus);
        SetMusicViewDatas(*data, *composer, makeEntry);
        target.push_back(data);
    }
}

void SetLeagueViewDatas(const ComposerStatus& cstatus, const MusicStatus& mstatus,
                        LeagueUnit::LeagueComposerViewDatas& target, bool rotation) {
    const Shared<League> league = League::CurrentLeague();
    // This captures `league` by reference and dereferences it. That holds only because the lambda
    // first runs in the loop below, after the check for null; a call placed before that check
    // would break it.
    const auto makeEntry = [&](const Shared<MusicPattern>& pattern) {
        const auto entry = MakeShared<LeagueUnit::LeagueMusicViewData>();
        SetLeagueMusicViewData(*entry, pattern, mstatus, *league, rotation);
        return entry;
    };

    target.Clear();
    // The selection is reset before the early return, so that without a league the target ends up
    // empty with index 0 instead of keeping an index into the old entries.
    target.SetSelectedIndex(0);
    if (!league) return;

    for (const Shared<Composer>& composer : TodaysComposers()) {
        // Must come before the entry is added, as the count is then the index that this composer
        // is about to get. With two entries already in the list, the third composer is selected as
        // 2. If nobody matches, the 0 from above remains.
        if (composer->Index() == Game::ComposerIndex()) target.SetSelectedIndex(target.Count());

        const auto data = MakeShared<LeagueUnit::LeagueComposerViewData>();
        SetComposerViewData(*data, *composer, cstatus);
        SetLeagueComposerViewData(*data, *league);
        SetMusicViewDatas(*data, *composer, makeEntry);
        target.Add(data);
    }
}

// The rows come from the schedule and the numbers from the league. Without a league, or without a
// place or user in it, a row is still made and shows 0 for what is missing.
Shared<LeagueUnit::MenuViewDatas> MakeMenuViewDatas() {
    const Shared<League> league = League::CurrentLeague();
    const Shared<League::User> me = league ? league->GetMyStatusUser() : nullptr;

    const auto menus = MakeShared<LeagueUnit::MenuViewDatas>();
    for (const Shared<Composer>& composer : TodaysComposers()) {
        const Shared<League::MyStatus> place = league ? league->GetMyStatus(composer->Code()) : nullptr;
        menus->Add(MakeShared<LeagueUnit::MenuViewData>(
            LeagueUnit::MenuViewData{.icon = PictureOf(*composer, CdnLoader::BannerComposers()),
                                     .name = composer->Name(),
                                     .rank = place ? place->Rank() : 0,
                                     .bestScore = me ? me->GetScore(composer->Code()) : 0}));
    }
    return menus;
}

void UpdateComposerStat(Unit::ComposerViewDatas& datas, int64_t userObjectId) {
    UpdateStats(datas, Composer::Composers(), userObjectId);
}

// The arguments are the user's id and then the composer's code. With fewer than two values `at`
// throws instead of reading beyond the vector.
void UpdateSpecificComposerStat(Unit::ComposerViewDatas& datas, const StatArguments& args) {
    UpdateStats(datas, Composer::Composers(), args.at(0).As<int64_t>(), args.at(1).As<int64_t>());
}

// The day's composers are fetched anew on each call. If the schedule has changed in number since
// the page was filled, UpdateStats finds unequal counts and changes nothing.
void UpdateLeagueComposerStat(LeagueUnit::LeagueComposerViewDatas& datas, int64_t userObjectId) {
    UpdateStats(datas, TodaysComposers(), userObjectId);
}

void UpdateSpecificLeagueComposerStat(LeagueUnit::LeagueComposerViewDatas& datas, const StatArguments& args) {
    UpdateStats(datas, TodaysComposers(), args.at(0).As<int64_t>(), args.at(1).As<int64_t>());
}

}  // namespace Program::Presents::Helper::ComposerPageHelper

/*
 * Holds the static side of the league: the tables of medals, benefits and marble icons, and the
 * player's current group. The tables are filled once, when the singleton opens, and the getters
 * only read them. The current group and the group entity kept for loading its players are separate
 * state in the same singleton, each replaced through its own setter. VerifySchedule reads neither;
 * it checks today's composers.
 */
#include "content/league/league.h"

#include "content/league/league_schedule.h"
#include "content/league/league_state.h"
#include "content/preloaded_image.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "core/storage/app_storage.h"
#include "foundation/models/model.h"

namespace Program::Model::Service::Content {

using Engine::MakeShared;
using Engine::Shared;

namespace {

constexpr int64_t CONFIG_FIRST_MEDAL = 3000000;

// The key is the first medal's plus the tier, so tier 2 reads 3000002. The tier number also serves
// as the file name.
League::FilePath ConfiguredMedal(int tier) {
    const std::string url = Config::GetString(CONFIG_FIRST_MEDAL + tier, "");
    return url.empty() ? nullptr : PreloadedImage(url, League::DirnameMedal(), std::to_string(tier));
}

template <class T>
Shared<T> AtTier(const std::vector<Shared<T>>& table, int64_t tier) {
    // The index is signed, so a negative tier has to be refused as well as one past the end.
    return tier >= 0 && tier < std::ssize(table) ? table[tier] : nullptr;
}

}  // namespace

// Both values are read once, so the configuration and the locale texts have to be loaded before
// the singleton is made.
League::_Singleton::_Singleton()
    : loadTimeLimit(Config::GetInteger(Config::NO_ID, 15)),
      timerFormat(Locale::Get(LocaleCode::LEAGUE_COMMON_TIME, "{1:D2}:{2:D2}:{3:D2}")) {}

void League::_Singleton::OpenSingleton() {
    for (const auto& row : MVC::Model<int64_t, Domain::Asset::MarbleIconData>::Values()) {
        // When two rows share a code, the later one replaces the earlier.
        marbleIcons[row->code] = MakeShared<MarbleIcon>(row);
    }
    for (int tier = 0; tier < TIER_COUNT; ++tier) {
        // A tier without a medal still adds its null; skipping it would shift every later tier, as
        // the position is the tier.
        medals.push_back(ConfiguredMedal(tier));
        benefitTable.push_back(BenefitList::FromSheet(tier));
    }
}

Shared<Core::ISingleton> League::NewSingleton() {
    return MakeShared<_Singleton>();
}

std::string League::DirnameMedal() {
    return Core::AppStorage::SetDirname("res/medal/", false);
}

std::string League::DirnameMarble() {
    return Core::AppStorage::SetDirname("res/marble/", false);
}

std::string League::TierToString(int64_t tier) {
    // Relies on the locale codes of the tiers being consecutive, in tier order from TIER_BRONZE1.
    // The text for tier 5 falls back to "TIER 5".
    return Locale::Get(LocaleCode::TIER_BRONZE1 + tier, Engine::Format("TIER {0}", tier));
}

std::string League::TimerFormat() {
    return Singleton().timerFormat;
}

Shared<League::BenefitList> League::GetBenefitList(int64_t tier) {
    return AtTier(Singleton().benefitTable, tier);
}

League::FilePath League::GetMedalPath(int64_t tier) {
    return AtTier(Singleton().medals, tier);
}

int League::GetMedalPathCount() {
    return static_cast<int>(Singleton().medals.size());
}

std::vector<League::FilePath> League::GetMedalPaths() {
    // The caller gets a copy of the list, so changing it leaves the table as it was.
    return Singleton().medals;
}

Shared<League::MarbleIcon> League::GetMarbleIcon(int64_t code) {
    const auto* icon = Engine::FindValue(Singleton().marbleIcons, code);
    return icon ? *icon : nullptr;
}

int League::GetMarbleIconCount() {
    return static_cast<int>(Singleton().marbleIcons.size());
}

std::vector<Shared<League::MarbleIcon>> League::MarbleIcons() {
    std::vector<Shared<MarbleIcon>> icons;
    for (const auto& [code, icon] : Singleton().marbleIcons) icons.push_back(icon);
    return icons;
}

Shared<League> League::CurrentLeague() {
    // The caller shares ownership, so a group in use stays alive when SetCurrentLeague replaces
    // it.
    return Singleton().currentLeague;
}

// Null clears the current group. The entity set by KeepLeagueStatus is not touched.
void League::SetCurrentLeague(Shared<League> group) {
    Singleton().currentLeague = std::move(group);
}

bool League::IsJoining() {
    const auto group = CurrentLeague();
    return group && !group->IsExpired();
}

void League::KeepLeagueStatus(GroupEntity entity) {
    Singleton().keepLeagueGroupEntity = std::move(entity);
}

League::VerifyScheduleResult League::VerifySchedule() {
    using enum VerifyScheduleResult;

    const auto schedule = LeagueSchedule::CurrentSchedule();
    if (!schedule) return NullScheduleExcept;

    const auto first = schedule->Composer1(), second = schedule->Composer2(), third = schedule->Composer3();
    // Missing composers are ruled out before the comparison, because two nulls are equal and would
    // be reported as a duplicate.
    if (!first || !second || !third) return NullComposerExcept;
    return first == second || first == third || second == third ? DuplicateComposerExcept : Ok;
}

}  // namespace Program::Model::Service::Content

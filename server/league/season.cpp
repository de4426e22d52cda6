/*
 * Runs one player's league day: Join opens a season and fills its group, FindOpen brings it back,
 * Record counts plays, and Close fixes the place and the next tier. The standings are held in
 * memory for ranking and written to the database as they change. FindOpen first plays the
 * comebacks that are due, so that places are up to date. The player's standing must stay at the
 * front, and the caller has to ask IsOver, since neither Record nor Close checks for the end.
 */
#include "server/league/season.h"

#include <algorithm>

#include "server/game/letters.h"
#include "server/league/rivals.h"

namespace Server {
namespace {

constexpr int GROUP_SIZE = 10;
constexpr int TOP_TIER = 20;

constexpr int MARBLE_TICKETS = 1;
constexpr int ALL_MARBLES_TICKETS = 2;
constexpr int ALL_COMPOSERS_TICKETS = 2;
constexpr int LEAD_TICKETS = 1;

}  // namespace

Season::Season(Player& player, const Value& row)
    : player_(player),
      id_(row["objectId"].Integer()),
      tier_(static_cast<int>(row["tier"].Integer())),
      day_(row["day"].Integer()),
      standings_(Standing::LoadAll(player.database, id_)) {}

Season Season::Join(Player& player) {
    Season season(player, player.database.Row("INSERT INTO seasons (owner, tier, day) VALUES (?, ?, ?) RETURNING *",
                                              {player.id, player.Profile()["tier"], player.world.Today()}));
    // The player's goes in before the rivals, since Mine() takes the first.
    season.standings_.push_back({.member = player.id, .updatedAt = player.world.now});
    for (const Standing& rival : DrawRivals(player.world, season.id_, season.tier_)) {
        season.standings_.push_back(rival);
        // The rival's code picks the composer that the line names, and PlayComebacks picks alike:
        // a code of 100 gives 100 % 3, slot 1, both times.
        season.Announce(rival, FeedKind::Played, rival.member % rival.bests.size(), rival.updatedAt);
    }

    for (const Standing& standing : season.standings_) standing.Save(player.database, season.id_);
    return season;
}

std::optional<Season> Season::FindOpen(Player& player) {
    const Value row = player.database.Row("SELECT * FROM seasons WHERE owner = ? AND finalPlace IS NULL", {player.id});
    if (row.IsNull()) return std::nullopt;

    Season season(player, row);
    season.PlayComebacks();
    return season;
}

int64_t Season::EndAt() const {
    return player_.world.EndOfDay(day_);
}

bool Season::IsOver() const {
    return player_.world.now >= EndAt();
}

std::optional<size_t> Season::SlotOf(int64_t composer) const {
    const auto& composers = player_.world.LeagueComposers(day_);
    const auto found = std::ranges::find(composers, composer);
    return found == composers.end() ? std::nullopt : std::optional<size_t>(found - composers.begin());
}

// Takes four neighbours from the catalogue, starting at the day's number and wrapping round: day
// 12 with 10 marbles gives those at 2, 3, 4 and 5. Collected marbles are kept by position, so the
// order must not change within a season.
std::array<Marble, 4> Season::Marbles() const {
    const auto& all = player_.catalogue.marbles;
    std::array<Marble, 4> marbles{};
    for (size_t i = 0; i < marbles.size() && !all.empty(); ++i) marbles[i] = all[(day_ + i) % all.size()];
    std::ranges::sort(marbles, {}, &Marble::code);
    return marbles;
}

std::vector<Receipt> Season::Record(const Pattern& pattern, const Performance& performance, const Score& score) {
    // Throws for a composer who is not one of the day's, before anything has been changed.
    const size_t slot = SlotOf(pattern.composer).value();
    // These three are read before KeepBest changes the standing, since tickets and news depend on
    // what this play has changed.
    const bool ledTotal = Place() == 1;
    const bool ledComposer = Leads(Mine(), slot);
    const bool hadPlayedAll = Mine().HasPlayedEveryComposer();

    KeepBest(pattern, score.Total());
    std::vector<Receipt> tickets = CollectMarbles(performance, score);
    Mine().Save(player_.database, id_);

    const bool takesLead = !ledTotal && Place() == 1;
    if (takesLead) tickets.push_back({TICKET_ITEM, LEAD_TICKETS, "leagueWinningTicketBenefit"});
    if (!hadPlayedAll && Mine().HasPlayedEveryComposer())
        tickets.push_back({TICKET_ITEM, ALL_COMPOSERS_TICKETS, "todayComposerPlay"});
    for (const Receipt& receipt : tickets) player_.Credit(receipt.item, receipt.quantity);

    // The feed has one line a play, about the best that can be said of it.
    FeedKind news = FeedKind::Played;
    // Each test that holds overrides the ones before it, so the greatest news comes last.
    if (score.stars == 5) news = FeedKind::FiveStars;
    if (performance.IsFullCombo()) news = FeedKind::FullCombo;
    if (!ledComposer && Leads(Mine(), slot)) news = FeedKind::ComposerLead;
    if (takesLead) news = FeedKind::TotalLead;
    Announce(Mine(), news, slot, player_.world.now);
    return tickets;
}

int Season::Close() {
    const Catalogue& catalogue = player_.catalogue;
    const int place = Place();

    auto prize = catalogue.prizes.find({tier_, place});
    // Place 0 holds the tier's prize for places without one of their own.
    if (prize == catalogue.prizes.end()) prize = catalogue.prizes.find({tier_, 0});
    if (prize != catalogue.prizes.end() && Mine().Total() > 0) PostSeasonPrize(player_, place, prize->second);

    int nextTier = tier_;
    if (place <= catalogue.settings.promotedPlaces) nextTier = std::min(tier_ + 1, TOP_TIER);
    // Counted from a full group of ten, though at most eight have standings here: with 3 demoted
    // places, place 8 is the first to go down and the last that can be reached.
    if (place > GROUP_SIZE - catalogue.settings.demotedPlaces) nextTier = std::max(tier_ - 1, 0);

    // The final place is what closes the season, since FindOpen looks for a row without one.
    player_.database.Run("UPDATE seasons SET finalPlace = ? WHERE objectId = ?", {place, id_});
    player_.database.Run("UPDATE users SET tier = ? WHERE objectId = ?", {nextTier, player_.id});
    return nextTier;
}

int Season::Place() const {
    const auto ahead =
        std::ranges::count_if(standings_, [&](const Standing& other) { return other.IsAheadOf(Mine()); });
    return 1 + static_cast<int>(ahead);
}

// A shared top score counts as the lead, unlike in Place, where the later of two equals goes
// first.
bool Season::Leads(const Standing& standing, size_t slot) const {
    return std::ranges::none_of(
        standings_, [&](const Standing& other) { return other.bests[slot].score > standing.bests[slot].score; });
}

/// Rivals have no thread of their own: what they would have done by now is done when the season is next read.
void Season::PlayComebacks() {
    // A comeback set for the end or later never happens, so the rivals' results do not depend on
    // how late the player returns.
    const int64_t until = std::min(player_.world.now, EndAt() - 1);
    for (Standing& rival : standings_) {
        if (rival.comebackAt == 0 || rival.comebackAt > until) continue;

        // Asked before the comeback raises the score: a rival at 1000 goes to 1080, and so passes
        // a player at 1050, who gets a comfort ticket. One who was ahead already brings none.
        const bool wasBehind = Mine().IsAheadOf(rival);
        MakeComeback(rival);
        rival.Save(player_.database, id_);
        Announce(rival, FeedKind::Played, rival.member % rival.bests.size(), rival.updatedAt);

        if (wasBehind && rival.IsAheadOf(Mine()))
            player_.database.Run("INSERT INTO comfortTickets (leagueId, sender) VALUES (?, ?)", {id_, rival.member});
    }
}

void Season::KeepBest(const Pattern& pattern, int score) {
    player_.database.Run(
        "INSERT INTO leagueScores (leagueId, patternId, score, updatedAt) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET score = excluded.score, updatedAt = excluded.updatedAt WHERE excluded.score > score",
        {id_, pattern.code, score, player_.world.now});

    Standing& mine = standings_.front();
    Standing::Best& best = mine.bests[SlotOf(pattern.composer).value()];
    // The first play of a composer counts even with a score of 0. After that, an equal score
    // changes nothing, not even the time that decides between equal totals.
    if (best.music != 0 && score <= best.score) return;
    best = {pattern.music, score};
    mine.updatedAt = player_.world.now;
}

std::vector<Receipt> Season::CollectMarbles(const Performance& performance, const Score& score) {
    auto& collected = standings_.front().marbles;
    const auto marbles = Marbles();

    int count = 0;
    for (size_t i = 0; i < marbles.size(); ++i) {
        if (collected[i] || !Meets(marbles[i], performance, score)) continue;
        collected[i] = true;
        ++count;
    }
    if (count == 0) return {};

    std::vector<Receipt> tickets = {{TICKET_ITEM, count * MARBLE_TICKETS, "marbleCollect"}};
    // Reached only when this play has added a marble, so the full set pays once: a play that adds
    // the last two gives 2 + 2 tickets.
    if (collected.all()) tickets.push_back({TICKET_ITEM, ALL_MARBLES_TICKETS, "allMarbleCollect"});
    return tickets;
}

void Season::Announce(const Standing& standing, FeedKind kind, size_t slot, int64_t time) {
    const auto code = player_.catalogue.feedCodes.find(kind);
    if (code == player_.catalogue.feedCodes.end()) return;

    player_.database.Run(
        "INSERT INTO feeds (leagueId, userObjectId, feedId, composerId, createdAt) VALUES (?, ?, ?, ?, ?)",
        {id_, standing.member, code->second, player_.world.LeagueComposers(day_)[slot], time});
}

}  // namespace Server

/*
 * Works out the experience and gold of a finished play and writes them to the player. Each amount
 * is built as a total with a list of reasons, then raised for members, and only after that
 * credited. The day's play is counted at the very end, because the bonus for a first play depends
 * on that count still being 0.
 */
#include "server/game/earnings.h"

#include "server/game/pianos.h"

namespace Server {
namespace {

/// Locale texts.
enum Reason : int64_t {
    Playing = 6002007,
    Stars = 6002008,
    FirstPlayOfTheDay = 6002001,
    PieceLevel = 6002002,
    FiveStars = 6002003,
    Technical = 6002004,
    Faded = 6002005,
    PianoExperience = 6002006,
    TopComposerLevel = 6003001,
    ComposerGold = 6003002,
    PianoGold = 6003003,
    Membership = 20000025,
};

constexpr int EXPERIENCE_PER_PLAY = 20;
constexpr int EXPERIENCE_PER_STAR = 5;
constexpr int EXPERIENCE_PER_PIECE_LEVEL = 5;
constexpr int FIRST_PLAY_EXPERIENCE = 30;
constexpr int FEAT_EXPERIENCE = 10;
constexpr int TOP_LEVEL_PERCENT = 10;
constexpr int MEMBER_PERCENT = 10;

int TopLevel(const Catalogue& catalogue) {
    // The levels are ordered by key, so the last entry is the highest level. The table must not be
    // empty.
    return static_cast<int>(catalogue.composerLevels.rbegin()->first);
}

Earning ExperienceFor(const Player& player, const Pattern& pattern, const Performance& performance,
                      const Score& score) {
    // Every part has its line, so that the lines add up to the total that the player is shown over them.
    Earning experience(0);
    // Three stars on a level 4 pattern give 20 + 15 + 20 = 55. The day's first play makes that 85,
    // before any feat, piano or member bonus.
    experience.Add(Playing, EXPERIENCE_PER_PLAY);
    experience.Add(Stars, EXPERIENCE_PER_STAR * score.stars);
    if (player.CountToday(Daily::Plays) == 0) experience.Add(FirstPlayOfTheDay, FIRST_PLAY_EXPERIENCE);
    experience.Add(PieceLevel, EXPERIENCE_PER_PIECE_LEVEL * pattern.level);
    if (score.stars == 5) experience.Add(FiveStars, FEAT_EXPERIENCE);
    if (pattern.difficulty == Difficulty::Hard) experience.Add(Technical, FEAT_EXPERIENCE);
    if (performance.fade != 0) experience.Add(Faded, FEAT_EXPERIENCE);
    experience.Add(PianoExperience, EquippedBonus(player, PianoBonus::Experience));
    return experience;
}

Earning GoldFor(const Player& player, const Pattern& pattern, const Score& score) {
    // The base enters the total without a reason of its own, and both percentages below are taken
    // from it alone, so they do not compound.
    const int base = pattern.gold + pattern.goldPerStar * score.stars;
    const int level = ComposerLevel(player, pattern.composer);

    Earning gold(base);
    // Multiplying before dividing keeps small percentages alive: a base of 130 at level 5 with 2
    // percent per level gives 1300 / 100 = 13. Fractions are dropped.
    gold.Add(ComposerGold, static_cast<int>(base * level * player.catalogue.settings.goldPerComposerLevel / 100));
    if (level == TopLevel(player.catalogue)) gold.Add(TopComposerLevel, base * TOP_LEVEL_PERCENT / 100);
    gold.Add(PianoGold, EquippedBonus(player, PianoBonus::Gold));
    return gold;
}

/// Climbs as many levels as the experience fills; at the top it stops at a full bar.
void AddExperience(Player& player, int64_t composer, int amount) {
    // The entry of a level is the price of leaving it. With 100 needed at level 1 and 150 at level
    // 2, 280 experience leaves 180 at level 2 and then 30 at level 3.
    const auto& needed = player.catalogue.composerLevels;
    int level = ComposerLevel(player, composer);
    int64_t experience =
        amount +
        player.database.Integer("SELECT exp FROM composers WHERE owner = ? AND composerId = ?", {player.id, composer});
    while (level < TopLevel(player.catalogue) && experience >= needed.at(level)) experience -= needed.at(level++);

    // The first play with a composer inserts the row with a play count of 1; later ones overwrite
    // level and experience and add 1 to the count.
    player.database.Run(
        "INSERT INTO composers (owner, composerId, stat, exp, playCount) VALUES (?, ?, ?, ?, 1) "
        "ON CONFLICT DO UPDATE SET stat = excluded.stat, exp = excluded.exp, playCount = playCount + 1",
        {player.id, composer, level, std::min<int64_t>(experience, needed.at(level))});
}

}  // namespace

void Earning::Add(int64_t reason, int amount) {
    if (amount == 0) return;
    // Total and list change together, so the total is always the base plus the listed amounts.
    total_ += amount;
    reasons_.push_back(Array{reason, amount});
}

int ComposerLevel(const Player& player, int64_t composer) {
    const int64_t level =
        player.database.Integer("SELECT stat FROM composers WHERE owner = ? AND composerId = ?", {player.id, composer});
    // A stored level outside the range is pulled to its nearest end, so a stat of 0 counts as
    // level 1.
    return std::clamp(static_cast<int>(level), 1, TopLevel(player.catalogue));
}

Earnings PayFor(Player& player, const Pattern& pattern, const Performance& performance, const Score& score) {
    Earnings earnings{ExperienceFor(player, pattern, performance, score), GoldFor(player, pattern, score)};
    // The member's share is taken from the total with all other bonuses in it: 55 gives 5. A total
    // below 10 gives 0, which adds no line.
    if (player.IsMember())
        for (Earning* earning : {&earnings.experience, &earnings.gold})
            earning->Add(Membership, earning->Total() * MEMBER_PERCENT / 100);

    player.Credit(GOLD_ITEM, earnings.gold.Total());
    AddExperience(player, pattern.composer, earnings.experience.Total());
    player.AddToday(Daily::Plays);
    return earnings;
}

}  // namespace Server

#pragma once

#include "server/game/player.h"
#include "server/game/scoring.h"
#include "server/league/standing.h"

namespace Server {

/// One day of the league for one player, in a group of simulated rivals. It stays open past its end, until the player
/// has come back to close it.
class Season {
public:
    static Season Join(Player& player);

    /// The player's season that is not closed yet, brought up to the present.
    static std::optional<Season> FindOpen(Player& player);

    int64_t Id() const { return id_; }
    int Tier() const { return tier_; }
    int64_t EndAt() const;
    bool IsOver() const;

    /// Which of the day's three composers this is.
    std::optional<size_t> SlotOf(int64_t composer) const;
    /// Three in the order of their codes, as the client lists them, and then the bonus one.
    std::array<Marble, 4> Marbles() const;

    const std::vector<Standing>& Standings() const { return standings_; }
    const Standing& Mine() const { return standings_.front(); }

    /// Counts a play. Returns the tickets that it has won, which are credited.
    std::vector<Receipt> Record(const Pattern& pattern, const Performance& performance, const Score& score);

    /// Posts the prize and moves the player to the next season's tier, which it returns.
    int Close();

private:
    Season(Player& player, const Value& row);

    int Place() const;
    bool Leads(const Standing& standing, size_t slot) const;
    void PlayComebacks();
    void KeepBest(const Pattern& pattern, int score);
    std::vector<Receipt> CollectMarbles(const Performance& performance, const Score& score);
    void Announce(const Standing& standing, FeedKind kind, size_t slot, int64_t time);

    Player& player_;
    int64_t id_;
    int tier_;
    int64_t day_;
    std::vector<Standing> standings_;  ///< The player's comes first, since rivals have higher codes than any user.
};

}  // namespace Server

#pragma once

#include "server/sheets/catalogue.h"

namespace Server {

/// What the client reports of a play.
struct Performance {
    std::array<int, 5> judgements;  ///< How many notes had each: the misses, then tier 1 to 4.
    int maxCombo, speed, fade;

    bool IsFullCombo() const { return judgements[0] == 0; }
};

/// What a performance is worth, by the tables that the client shows it with.
struct Score {
    double accuracy;  ///< 0 to 1.
    int stars;        ///< 1 to 5.
    int notePoints, composerPoints, pianoPoints;
    int leaguePoints = 0;

    int Total() const { return notePoints + composerPoints + pianoPoints + leaguePoints; }
};

/// Whether the chart has notes enough for the counts.
bool IsPossible(const Performance& performance, const Pattern& pattern);

Score Evaluate(const Performance& performance, const Pattern& pattern, const Settings& settings, int composerLevel,
               int pianoPoints);

/// What the ladders of the bonus sheet add to a league play.
int LeaguePoints(const Catalogue& catalogue, const Pattern& pattern, const Performance& performance, double accuracy);

bool Meets(const Stage& stage, const Performance& performance, const Score& score);
bool Meets(const Marble& marble, const Performance& performance, const Score& score);

}  // namespace Server

/*
 * Turns the judgement counts of a play into accuracy, stars and points, and tests the result
 * against missions and marbles. IsPossible should pass before Evaluate, which takes the counts as
 * they are. Evaluate leaves the league points at 0; whoever adds LeaguePoints must do so before
 * anything reads the total, the Score goals of Meets included.
 */
#include "server/game/scoring.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Server {
namespace {

using Table = std::array<double, 5>;

// By judgement: the score and the accuracy of a play in which every note has it.
constexpr Table POINTS = {0, 0, 42'000, 333'000, 1'000'000};
constexpr Table ACCURACIES = {0, 0.25, 0.5, 0.75, 1};

// The accuracy that each star takes.
constexpr Table STARS = {0.5, 0.6, 0.7, 0.8, 0.9};
// Both star tables must rise from left to right, since StarsFor counts the thresholds reached.
constexpr Table HARD_STARS = {0.2, 0.51, 0.73, 0.93, 0.96};

// Divides by the notes of the chart, not by those judged, so notes without a judgement count as
// zero. Of 100 notes, 80 in the best tier and 20 in the next give 866,600 points and an accuracy
// of 0.95. The minimum of 1 avoids a division by zero.
double MeanPerNote(const Table& table, const Performance& performance, const Pattern& pattern) {
    const double sum = std::inner_product(table.begin(), table.end(), performance.judgements.begin(), 0.0);
    return sum / std::max(pattern.notes, 1);
}

int RoundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// An accuracy of 0.95 reaches all five normal thresholds but four of the hard ones. Even a play
// that reaches none gets one star.
int StarsFor(double accuracy, Difficulty difficulty) {
    const Table& thresholds = difficulty == Difficulty::Hard ? HARD_STARS : STARS;
    const auto reached = std::ranges::count_if(thresholds, [&](double threshold) { return accuracy >= threshold; });
    return std::max(static_cast<int>(reached), 1);
}

/// In single precision, as the client judges a mission.
float Percent(const Score& score) {
    // The rounding matters at the limit: 0.29 * 100 is slightly under 29 in double precision, but
    // becomes exactly 29 here and meets a target of 29.
    return static_cast<float>(score.accuracy * 100);
}

}  // namespace

bool IsPossible(const Performance& performance, const Pattern& pattern) {
    const int judged = std::accumulate(performance.judgements.begin(), performance.judgements.end(), 0);
    // Fewer judgements than notes are accepted. A miss breaks a combo, so the longest one cannot
    // exceed the notes that were hit.
    return judged <= pattern.notes && performance.maxCombo <= judged - performance.judgements[0];
}

Score Evaluate(const Performance& performance, const Pattern& pattern, const Settings& settings, int composerLevel,
               int pianoPoints) {
    const double accuracy = MeanPerNote(ACCURACIES, performance, pattern);
    const int notePoints = RoundHalfUp(MeanPerNote(POINTS, performance, pattern));
    // The composer's share is a product of the rounded note points, converted to double first so
    // that a high level cannot overflow an int.
    return {
        .accuracy = accuracy,
        .stars = StarsFor(accuracy, pattern.difficulty),
        .notePoints = notePoints,
        .composerPoints =
            RoundHalfUp(settings.scorePerComposerLevel * (static_cast<double>(notePoints) * composerLevel)),
        .pianoPoints = pianoPoints,
    };
}

int LeaguePoints(const Catalogue& catalogue, const Pattern& pattern, const Performance& performance, double accuracy) {
    using enum ScoreBonus::Measure;
    // The full combo is measured as 0 or 1, so its step needs a threshold in that range.
    const std::map<ScoreBonus::Measure, double> measured = {
        {Accuracy, accuracy * 100}, {FullCombo, performance.IsFullCombo()},
        {Level, pattern.level},     {Fade, performance.fade},
        {Speed, performance.speed},
    };

    int total = 0;
    for (const auto& [measure, value] : measured) {
        int points = 0;
        // A later step replaces the points of an earlier one, so the sheet must list a measure's
        // steps by rising threshold. With 100 points from 90 and 300 from 95, an accuracy of 96
        // gives 300, not 400.
        for (const ScoreBonus& step : catalogue.scoreBonuses)
            if (step.measure == measure && value >= step.threshold) points = step.points;
        total += points;
    }
    return total;
}

bool Meets(const Stage& stage, const Performance& performance, const Score& score) {
    switch (stage.mission) {
        case Stage::Mission::Combo: return performance.maxCombo >= stage.target;
        case Stage::Mission::Accuracy: return Percent(score) >= static_cast<float>(stage.target);
        case Stage::Mission::Score: return score.Total() >= stage.target;
        default: return true;  // The client imposes a fade or a speed, so those cannot be missed.
    }
}

bool Meets(const Marble& marble, const Performance& performance, const Score& score) {
    switch (marble.measure) {
        case Marble::Measure::Combo: return performance.maxCombo >= marble.target;
        case Marble::Measure::Accuracy: return Percent(score) >= static_cast<float>(marble.target);
        case Marble::Measure::Score: return score.Total() >= marble.target;
        case Marble::Measure::Stars: return score.stars >= marble.target;
    }
    // Reached when the measure is none of the four above; such a marble is not met.
    return false;
}

}  // namespace Server

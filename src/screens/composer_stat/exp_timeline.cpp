/*
 * Splits a gain of experience into one stretch per level, timed by how much of the bar each fills,
 * and looks up the bar's level and fill for a given moment.
 */
#include "screens/composer_stat/exp_timeline.h"

#include "platform/runtime/math.h"

namespace Program::View::Content::ComposerStat {

float ExpTimeline::RateOf(float exp, int need) {
    return need > 0 ? Engine::Clamp01(exp / static_cast<float>(need)) : 1;
}

ExpTimeline::ExpTimeline(const Gain& gain, const Need& need) {
    // Drops the single entry the member starts with.
    statInfos_.clear();

    int stat = gain.stat, exp = gain.exp + gain.increasedExp;
    float startRate = RateOf(static_cast<float>(gain.exp), need(stat));
    for (; stat < gain.statMax && exp >= need(stat); ++stat) {
        exp -= need(stat);
        // Only the first level starts partway; the exchange makes the later ones start at 0.
        statInfos_.push_back({stat, std::exchange(startRate, 0), 1});
    }
    const float endRate = RateOf(static_cast<float>(exp), need(stat));

    // A last level that needs nothing takes no time.
    float totalFillRatio = need(stat) > 0 ? endRate - startRate : 0;
    for (const StatInfo& level : statInfos_) totalFillRatio += 1 - level.startRate;

    // Suppose each level needs 100 and a gain of 100 starts at 50, below the maximum. The first
    // level fills 0.5 and the next 0.5, so a full bar takes 2.66667 seconds and the first level
    // ends at about 1.33.
    const float secondsPerLevel = totalFillRatio > 0 ? TOTAL_TIME / totalFillRatio : 0;
    float time = 0;
    for (StatInfo& level : statInfos_) {
        time += (1 - level.startRate) * secondsPerLevel;
        level.time = std::min(time, TOTAL_TIME);
    }
    statInfos_.push_back({stat, startRate, endRate, TOTAL_TIME});
}

ExpTimeline::Position ExpTimeline::At(float time) const {
    float start = 0;
    for (const StatInfo& level : statInfos_) {
        if (time < level.time) {
            const float progress = Engine::InverseLerp(start, level.time, time);
            return {level.stat, Engine::Lerp(level.startRate, level.endRate, progress)};
        }
        start = level.time;
    }
    // From the last end time onwards the final state holds.
    return {statInfos_.back().stat, statInfos_.back().endRate};
}

}  // namespace Program::View::Content::ComposerStat

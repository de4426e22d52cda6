#pragma once

#include <map>
#include <vector>

#include "native/brevant/chart_source.h"

namespace Brevant::Library {

inline constexpr double BeatsPerMeasure = 4;

/// The time of a tick, and the tick of a time, if the given tempo held everywhere.
double TimeAt(const API::Tempo& tempo, double tick);
double TickAt(const API::Tempo& tempo, double time);

/// A checked chart, and the storage behind every record that its context hands out.
class Chart {
public:
    /// Throws BadChart.
    explicit Chart(ChartSource source);
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    const API::Context& Record() const { return record_; }
    const API::Channel* FindChannel(int32_t channelId) const;

    /// The first tempo also holds before the chart and the last one after it. A chart without any has the default.
    const API::Tempo& TempoAtTick(double tick) const;
    const API::Tempo& TempoAtTime(double time) const;

    double TickToTime(double tick) const { return TimeAt(TempoAtTick(tick), tick); }
    double TimeToTick(double time) const { return TickAt(TempoAtTime(time), time); }

private:
    void BuildTempos();
    void BuildInstruments();
    void BuildEvents();
    void BuildChannels();
    void BuildRecord();
    const API::Option* OptionsOf(uint32_t category, int32_t id);

    ChartSource source_;
    API::Context record_{};
    std::vector<API::Tempo> tempos_;
    std::vector<API::Instrument> instruments_;
    std::vector<API::Event> events_;
    std::vector<API::Channel> channels_;  ///< By rising id.
    std::map<int32_t, std::vector<const API::Event*>> channelEvents_;
    std::map<ChartSource::Owner, API::Option> options_;
};

}  // namespace Brevant::Library

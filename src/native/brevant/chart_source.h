#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "native/brevant/constants.h"
#include "native/brevant/records.h"

namespace Brevant::Library {

/// Why a chart is refused: an error value of the context category.
struct BadChart {
    int32_t error;
};

/// What a chart's author states, before anything is checked or derived.
struct ChartSource {
    static constexpr size_t MaxBytes = 16 << 20;
    static constexpr int32_t MaxChannelId = 65535;

    struct Tempo {
        int32_t tick;
        double beatsPerMinute;
    };

    struct Instrument {
        int32_t property;
        std::string text;
    };

    /// The record that options belong to: one of the BIND constants, and its id.
    using Owner = std::pair<uint32_t, int32_t>;

    uint32_t type = 0;
    int32_t ticksPerBeat = API::calc::DEFAULT_TICK_LENGTH;
    int32_t tickLength = -1;
    std::vector<Tempo> tempos;
    std::vector<Instrument> instruments;
    std::map<int32_t, int32_t> channelProperties;
    std::vector<API::EventData> events;
    std::map<Owner, std::vector<API::OptionData::Value>> options;
};

/// Reads the text of a chart file. Throws BadChart.
ChartSource ParseChart(std::string_view text);

/// Copies a description in memory. Throws BadChart.
ChartSource CopyChart(const API::Data& data);

}  // namespace Brevant::Library

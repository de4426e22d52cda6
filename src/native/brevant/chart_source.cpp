/*
 * Builds a ChartSource either from text or from a description in memory. For text, Parser cuts out
 * one line at a time, Fields splits it into words and numbers, and ReadRecord chooses a reader by
 * keyword. Enter enforces the order of sections, and owner_ remembers which record the following
 * options belong to. Both routes refuse bad input by throwing BadChart, but leave the ranges of
 * ticks, tempos and channel ids to Chart.
 */
#include "native/brevant/chart_source.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace Brevant::Library {
namespace {

using API::OptionData;

constexpr int32_t FormatVersion = 1;

/// The fields of one line, taken from the left.
class Fields {
public:
    // A # starts a comment anywhere in a line, even inside an instrument's text. Trimming the end
    // also drops the carriage return of a CRLF line; for a blank line, npos + 1 wraps to 0 and
    // leaves nothing.
    explicit Fields(std::string_view line) : rest_(line.substr(0, line.find('#'))) {
        rest_ = rest_.substr(0, rest_.find_last_not_of(Blanks) + 1);
        SkipBlanks();
    }

    bool Empty() const { return rest_.empty(); }
    // Empties the fields, so that Parse finds nothing left over on the line.
    std::string_view Rest() { return std::exchange(rest_, {}); }

    // Gives an empty word once the line is used up, which Next then refuses as no number.
    std::string_view Word() {
        const std::string_view word = rest_.substr(0, rest_.find_first_of(Blanks));
        rest_.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    template <class Number = int32_t>
    Number Next() {
        // The whole word must be a number: 12x is an encoding error, and 99999999999 overflows an
        // int32_t.
        const std::string_view word = Word();
        Number number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error == std::errc::result_out_of_range) throw BadChart{API::ERROR_OVERFLOW};
        if (error != std::errc{} || end != word.data() + word.size()) throw BadChart{API::ERROR_ENCODING};
        return number;
    }

private:
    static constexpr std::string_view Blanks = " \t\r";

    // When only blanks remain the search gives npos, and the minimum turns that into the full
    // size.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(Blanks), rest_.size())); }

    std::string_view rest_;
};

class Parser {
public:
    ChartSource Parse(std::string_view text) {
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            // Removes the newline too. The last line may have none: for a final "end" the minimum
            // is 3, not 4.
            text.remove_prefix(std::min(line.size() + 1, text.size()));

            Fields fields(line);
            if (fields.Empty()) continue;
            ReadRecord(fields);
            // A record must use up its line, so surplus words are an error.
            if (!fields.Empty()) throw BadChart{API::ERROR_ENCODING};
        }
        // A text cut off before its end record is refused.
        if (section_ != Section::End) throw BadChart{API::ERROR_ENCODING};
        // The chart is moved out, so a Parser serves for one text.
        return std::move(chart_);
    }

private:
    /// In the order of the file.
    enum class Section { Start, Signature, Type, Resolution, Length, Tempos, Instruments, Channels, Events, End };

    void Enter(Section section) {
        // Sections may be left out but not revisited, so a tempo after an event is refused. Only
        // the four list sections can hold more than one record.
        const bool repeats = section >= Section::Tempos && section < Section::End;
        if (section < section_ || (section == section_ && !repeats)) throw BadChart{API::ERROR_ILLEGAL};
        section_ = section;
    }

    void ReadRecord(Fields& fields) {
        const std::string_view keyword = fields.Word();
        // The first record that is not blank must be the signature with the supported version.
        if (section_ == Section::Start) {
            if (keyword != "brevant-chart") throw BadChart{API::ERROR_ENCODING};
            if (fields.Next() != FormatVersion) throw BadChart{API::ERROR_UNAVAILABLE};
            Enter(Section::Signature);
        } else if (keyword == "type") {
            Enter(Section::Type);
            chart_.type = fields.Next<uint32_t>();
        } else if (keyword == "ticks-per-beat") {
            Enter(Section::Resolution);
            chart_.ticksPerBeat = fields.Next();
        } else if (keyword == "length") {
            Enter(Section::Length);
            chart_.tickLength = fields.Next();
        } else if (keyword == "tempo") {
            ReadTempo(fields);
        } else if (keyword == "instrument") {
            ReadInstrument(fields);
        } else if (keyword == "channel") {
            ReadChannel(fields);
        } else if (keyword == "event") {
            ReadEvent(fields);
        } else if (keyword == "option" && section_ != Section::End) {
            // Options do not enter a section; they attach to the latest tempo, instrument, channel
            // or event, or to the header before any of these. Braces evaluate from left to right,
            // so the two numbers are read in the order of the text.
            chart_.options[owner_].push_back({fields.Next<uint32_t>(), fields.Next()});
        } else if (keyword == "end") {
            Enter(Section::End);
        } else {
            throw BadChart{API::ERROR_ENCODING};
        }
    }

    void ReadTempo(Fields& fields) {
        Enter(Section::Tempos);
        // Taken before the record is added, when the size equals the index it will get.
        owner_ = {OptionData::BIND_TEMPO, chart_.tempos.size()};
        chart_.tempos.push_back({fields.Next(), fields.Next<double>()});
    }

    void ReadInstrument(Fields& fields) {
        Enter(Section::Instruments);
        owner_ = {OptionData::BIND_INSTRUMENT, chart_.instruments.size()};
        // The text is the rest of the line, with its inner blanks kept.
        chart_.instruments.push_back({fields.Next(), std::string(fields.Rest())});
    }

    void ReadChannel(Fields& fields) {
        Enter(Section::Channels);
        // Read on its own, because the arguments of a call such as emplace have no fixed order of
        // evaluation.
        const int32_t id = fields.Next();
        owner_ = {OptionData::BIND_CHANNEL, id};
        if (!chart_.channelProperties.emplace(id, fields.Next()).second) throw BadChart{API::ERROR_DUPLICATED};
    }

    void ReadEvent(Fields& fields) {
        Enter(Section::Events);
        owner_ = {OptionData::BIND_EVENT, chart_.events.size()};
        chart_.events.push_back({fields.Next(), fields.Next(), fields.Next(), fields.Next(), fields.Next()});
    }

    ChartSource chart_;
    Section section_ = Section::Start;
    ChartSource::Owner owner_{OptionData::BIND_HEADER, 0};
};

/// An array of a description, once its count is plausible.
template <class Record>
std::span<const Record> Array(const Record* records, uint32_t count) {
    // Dividing the limit avoids an overflow in count times size. With 8-byte records, 16777216
    // bytes allow 2097152 of them. The limit holds for each array, not for their sum.
    if (count > ChartSource::MaxBytes / sizeof(Record)) throw BadChart{API::ERROR_OVERFLOW};
    // A null pointer is accepted when the count is 0 and gives an empty span.
    if (count > 0 && !records) throw BadChart{API::ERROR_ARGUMENT_1};
    return {records, count};
}

}  // namespace

ChartSource ParseChart(std::string_view text) {
    return Parser().Parse(text);
}

// Copies texts, events and options as well, so the result does not refer to the caller's memory.
ChartSource CopyChart(const API::Data& data) {
    const API::HeaderData& header = data.header;
    ChartSource chart{.type = header.type, .ticksPerBeat = header.ticksPerBeat, .tickLength = header.tickLength};

    for (const auto& tempo : Array(data.tempos, header.tempoCount)) {
        chart.tempos.push_back({tempo.tick, tempo.beatsPerMinute});
    }
    for (const auto& instrument : Array(data.instruments, header.instrumentCount)) {
        const auto text = Array(instrument.data, instrument.dataSize);
        chart.instruments.push_back({instrument.property, {text.begin(), text.end()}});
    }
    // Channels here have no id of their own; their place in the array becomes the id.
    for (int32_t id = 0; const auto& channel : Array(data.channels, header.channelCount)) {
        chart.channelProperties[id++] = channel.property;
    }

    const auto events = Array(data.events, header.eventCount);
    chart.events.assign(events.begin(), events.end());

    for (const auto& entry : Array(data.options, header.optionCount)) {
        for (const auto& value : Array(entry.list.values, entry.list.count)) {
            // Chart looks header options up under id 0, so whatever id the entry carries is
            // replaced. Entries with the same owner are joined in their order.
            chart.options[{entry.category, entry.category == OptionData::BIND_HEADER ? 0 : entry.id}].push_back(value);
        }
    }
    return chart;
}

}  // namespace Brevant::Library

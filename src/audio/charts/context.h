#pragma once

#include <vector>

#include "audio/charts/handle_wrapper.h"

namespace Brevant {

class Stream;

/// A parsed chart. The records that it hands out live in the library, and hold until it is disposed.
class Context : public HandleWrapper<Context, API::Context, brevant_context_verify, brevant_context_close,
                                     brevant_context_close_all> {
public:
    /// A typed value that the chart's author attached to a record.
    struct Option {
        static const Option None;

        uint32_t Type = 0;
        int32_t Value = 0;

        bool operator==(const Option&) const = default;
    };

    /// The options of a header, tempo, instrument, channel or event, or a list itself. Any of them may be null.
    struct OptionSource {
        OptionSource(std::nullptr_t) {}
        OptionSource(const API::Option* list) : list(list) {}
        template <class Record>
            requires requires(Record record) { record.option; }
        OptionSource(const Record* record) : list(record ? record->option : nullptr) {}

        const API::Option* list = nullptr;
    };

    static constexpr uint32_t NoOption = 0xFFFFFFFF;

    static Result<Context> CreateFromStream(const Engine::Shared<Stream>& stream);
    static Result<Context> Create(const API::Data* data);
    static Engine::Shared<Context> ToObject(const API::Context* nativeHandle);

    /// These two empty the players first.
    void Dispose();
    static void ClearAllObjects();

    // The header is copied, so these keep their values after Dispose.
    API::Header CopyHeader() const { return header_; }
    uint32_t LayoutVersion() const { return header_.layoutVersion; }
    uint32_t Type() const { return header_.type; }
    int32_t TempoCount() const { return static_cast<int32_t>(header_.tempoCount); }
    int32_t InstrumentCount() const { return static_cast<int32_t>(header_.instrumentCount); }
    int32_t ChannelCount() const { return static_cast<int32_t>(header_.channelCount); }
    int32_t EventCount() const { return static_cast<int32_t>(header_.eventCount); }
    int32_t OptionCount() const { return static_cast<int32_t>(header_.optionCount); }
    int32_t TickLength() const { return header_.tickLength; }
    double TimeLength() const { return header_.timeLength; }
    int32_t TicksPerBeat() const { return header_.ticksPerBeat; }
    double BeatsPerTick() const { return header_.beatsPerTick; }

    /// 0 for a chart without tempos.
    double BeatCount() const;
    double MeasureCount() const;

    // Each look-up gives null for what the chart lacks.
    const API::Header* GetUnsafeHeader() const;
    const API::Tempo* GetTempo(int32_t tempoId) const;
    const API::Instrument* GetInstrument(int32_t instrumentId) const;
    const API::Channel* GetChannel(int32_t channelId) const;
    const API::Event* GetEvent(int32_t eventId) const;
    const API::Event* GetEventFromChannel(int32_t channelId, int32_t indexInChannel) const;
    std::optional<std::string> GetInstrumentString(int32_t instrumentId) const;
    static std::optional<std::string> GetInstrumentString(const API::Instrument* instrument);

    /// Through every tempo change; times are seconds.
    double TickToTime(double tickReal) const;
    double TimeToTick(double time) const;

    static std::optional<std::vector<Option>> ExtractOptionList(OptionSource target);
    static uint32_t GetOptionCount(OptionSource target);
    /// Option::None when there is no such option.
    static Option GetOption(OptionSource target, uint32_t index);
    /// The first position from `index` on that has the type, or NoOption.
    static uint32_t FindOption(OptionSource option, uint32_t type, uint32_t index = 0);

private:
    friend HandleWrapper;
    explicit Context(const API::Context* nativeHandle) : HandleWrapper(nativeHandle), header_(nativeHandle->header) {}

    API::Header header_;
};

inline constexpr Context::Option Context::Option::None{0, -1};

}  // namespace Brevant

template <>
struct std::hash<Brevant::Context::Option> {
    size_t operator()(const Brevant::Context::Option& option) const {
        return std::hash<uint64_t>()(uint64_t{option.Type} << 32 | static_cast<uint32_t>(option.Value));
    }
};

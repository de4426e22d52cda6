/*
 * Opens a parsed chart as a shared wrapper and reads its records. Both create functions hand the
 * library's answer to Adopt, which goes through ToObject to find or add the handle's wrapper.
 * Counts come from the header copied at construction, while records are fetched through the live
 * handle, so those look-ups need a context that has not been disposed.
 */
#include "audio/charts/context.h"

#include "audio/charts/player.h"
#include "audio/charts/stream.h"

namespace Brevant {

Result<Context> Context::CreateFromStream(const Engine::Shared<Stream>& stream) {
    return Adopt(API::context::open_from_stream(Stream::HandleOf(stream)), API::CATEGORY_CONTEXT);
}

Result<Context> Context::Create(const API::Data* data) {
    return Adopt(API::context::open(data), API::CATEGORY_CONTEXT);
}

Engine::Shared<Context> Context::ToObject(const API::Context* nativeHandle) {
    // The maker runs only for an open handle without a wrapper, so the constructor can read the
    // header through it. Later calls for the same handle return the same wrapper.
    return FindOrAdd(nativeHandle, [&] { return new Context(nativeHandle); });
}

void Context::Dispose() {
    // Must precede the base call, which closes the handle and sets it to null. A second Dispose
    // finds null and skips this.
    if (UnsafeHandle()) Player::RemoveWithContext(*this);
    HandleWrapper::Dispose();
}

void Context::ClearAllObjects() {
    Player::ClearAllObjects();
    HandleWrapper::ClearAllObjects();
}

double Context::BeatCount() const {
    // With 3 tempos this reads id 2. With none the id is -1, the look-up gives null and the result
    // is 0.
    const API::Tempo* last = GetTempo(TempoCount() - 1);
    return last ? last->beatEnd : 0;
}

double Context::MeasureCount() const {
    return API::calc::measure_count_by_beat(BeatCount());
}

const API::Header* Context::GetUnsafeHeader() const {
    return UnsafeHandle() ? &UnsafeHandle()->header : nullptr;
}

const API::Tempo* Context::GetTempo(int32_t tempoId) const {
    return API::context::get_tempo(UnsafeHandle(), tempoId);
}

const API::Instrument* Context::GetInstrument(int32_t instrumentId) const {
    return API::context::get_intrument(UnsafeHandle(), instrumentId);
}

const API::Channel* Context::GetChannel(int32_t channelId) const {
    return API::context::get_channel(UnsafeHandle(), channelId);
}

const API::Event* Context::GetEvent(int32_t eventId) const {
    return API::context::get_event(UnsafeHandle(), eventId);
}

const API::Event* Context::GetEventFromChannel(int32_t channelId, int32_t indexInChannel) const {
    const API::Channel* channel = GetChannel(channelId);
    // With an eventCount of 4, positions 0 to 3 pass and 4 gives null.
    if (!channel || indexInChannel < 0 || static_cast<uint32_t>(indexInChannel) >= channel->eventCount) return nullptr;
    return channel->events[indexInChannel];
}

std::optional<std::string> Context::GetInstrumentString(int32_t instrumentId) const {
    return GetInstrumentString(GetInstrument(instrumentId));
}

std::optional<std::string> Context::GetInstrumentString(const API::Instrument* instrument) {
    if (!instrument || instrument->dataSize == 0) return std::nullopt;
    return Helper::GetManagedString(instrument->data, static_cast<int32_t>(instrument->dataSize));
}

double Context::TickToTime(double tickReal) const {
    return API::calc::convert_tick_to_time(UnsafeHandle(), tickReal);
}

double Context::TimeToTick(double time) const {
    return API::calc::convert_time_to_tick(UnsafeHandle(), time);
}

std::optional<std::vector<Context::Option>> Context::ExtractOptionList(OptionSource target) {
    // A null list gives an absent result, whereas a list without entries gives an empty vector.
    if (!target.list) return std::nullopt;

    std::vector<Option> options;
    for (uint32_t i = 0; i < target.list->count; ++i) options.push_back(GetOption(target, i));
    return options;
}

uint32_t Context::GetOptionCount(OptionSource target) {
    return target.list ? target.list->count : 0;
}

Context::Option Context::GetOption(OptionSource target, uint32_t index) {
    // Also covers a null list, whose count is 0, so the next line never dereferences null.
    if (index >= GetOptionCount(target)) return Option::None;
    return {target.list->values[index].type, target.list->values[index].value};
}

uint32_t Context::FindOption(OptionSource option, uint32_t type, uint32_t index) {
    // For types 5, 7, 5, a search for 5 from position 1 gives 2. To continue, pass the last result
    // plus 1, but stop at NoOption, as adding 1 to it wraps to 0.
    for (; index < GetOptionCount(option); ++index) {
        if (option.list->values[index].type == type) return index;
    }
    return NoOption;
}

}  // namespace Brevant

/*
 * Opens, closes and looks up charts in the shared library state. Both open calls pass a reader to
 * one helper, which runs it under the lock and turns a thrown BadChart into an error result.
 * Lookups search the handle table before touching the record, so a closed or null handle gives
 * null or false.
 */
#include "native/brevant/library.h"

using namespace Brevant;
using namespace Brevant::Library;

namespace {

// The reader runs only once the library is opened, and with the lock held. Exceptions other than
// BadChart pass through to the caller.
template <class Reader>
API::Result OpenChart(Reader read) {
    const Locked library;
    if (!library->opened) return Refuse(API::CATEGORY_CONTEXT, API::ERROR_UNAVAILABLE);
    try {
        return library->charts.Add(std::make_unique<Chart>(read()));
    } catch (const BadChart& bad) {
        return Refuse(API::CATEGORY_CONTEXT, bad.error);
    }
}

std::string ReadRest(ByteStream* stream) {
    if (!stream) throw BadChart{API::ERROR_ARGUMENT_1};
    if (stream->Remaining() > ChartSource::MaxBytes) throw BadChart{API::ERROR_OVERFLOW};

    std::string text(stream->Remaining(), '\0');
    if (stream->Read(text.data(), text.size()) < 0) throw BadChart{API::ERROR_IO};
    return text;
}

// Ids are array indexes: with a count of 3, ids 0 to 2 give a record, while -1 and 3 give null.
// Find has to come first, because the count is read from the context itself.
template <class Record>
const Record* RecordAt(const API::Context* context, const Record* API::Context::* records,
                       uint32_t API::Header::* count, int32_t id) {
    const Locked library;
    if (!library->charts.Find(context) || id < 0 || static_cast<uint32_t>(id) >= context->header.*count) return nullptr;
    return context->*records + id;
}

}  // namespace

API::Result brevant_context_open(const API::Data* data) {
    if (!data) return Refuse(API::CATEGORY_CONTEXT, API::ERROR_ARGUMENT_1);
    return OpenChart([data] { return CopyChart(*data); });
}

API::Result brevant_context_open_from_stream(const API::Stream* stream) {
    return OpenChart([stream] { return ParseChart(ReadRest(Locked()->streams.Find(stream))); });
}

void brevant_context_close(const API::Context* context) {
    const Locked library;
    // Players go before the chart, since each was built over it and its record points at this
    // context.
    brevant_player_close_all_by_context(context);
    library->charts.Close(context);
}

void brevant_context_close_all() {
    const Locked library;
    library->players.CloseAll();
    library->charts.CloseAll();
}

bool brevant_context_verify(const API::Context* context) {
    return Locked()->charts.Find(context) != nullptr;
}

const API::Tempo* brevant_context_get_tempo(const API::Context* context, int32_t tempoId) {
    return RecordAt(context, &API::Context::tempos, &API::Header::tempoCount, tempoId);
}

const API::Instrument* brevant_context_get_intrument(const API::Context* context, int32_t instrumentId) {
    return RecordAt(context, &API::Context::instruments, &API::Header::instrumentCount, instrumentId);
}

const API::Channel* brevant_context_get_channel(const API::Context* context, int32_t channelId) {
    const Locked library;
    const Chart* chart = library->charts.Find(context);
    return chart ? chart->FindChannel(channelId) : nullptr;
}

const API::Event* brevant_context_get_event(const API::Context* context, int32_t eventId) {
    return RecordAt(context, &API::Context::events, &API::Header::eventCount, eventId);
}

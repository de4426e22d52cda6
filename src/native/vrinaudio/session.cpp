/*
 * Keeps the buffers and plays of a started engine in numbered slots and ties them to one mixer and
 * one output. A play points into its buffer's samples, so buffers are freed only after the plays
 * that use them. Finished plays keep their slots until Update runs or a new play finds none free.
 * Update has to be called regularly, as it is also what feeds the streams.
 */
#include "native/vrinaudio/session.h"

namespace Vrin::Mixing {
namespace {

/// Keys count on from one session to the next, so no id of an earlier one can pass for valid.
int32_t NewKey() {
    static uint32_t last = 0;
    // The mask keeps keys from turning negative: after 2,147,483,647 comes 0. Buffers and plays
    // draw from the same count.
    return static_cast<int32_t>(++last & 0x7FFFFFFF);
}

}  // namespace

Session::Session(int32_t bufferMax, int32_t playMax, std::optional<std::string> deviceName)
    : mixer_(playMax), buffers_(bufferMax), plays_(playMax), deviceName_(std::move(deviceName)) {}

void Session::OpenOutput() {
    // make_unique would otherwise open the new device while the old one is still open. If opening
    // throws, output_ stays empty.
    output_.reset();
    output_ = std::make_unique<Output>(mixer_, deviceName_);
}

void Session::RequireFreeBuffer() const {
    if (!buffers_.NextFree()) throw Failure{ERR_LOAD_BUFFER_FULL};
}

int32_t Session::AddBuffer(Sound sound) {
    RequireFreeBuffer();
    const int32_t id = *buffers_.NextFree();
    buffers_.Put(id, std::make_unique<Buffer>(NewKey(), std::move(sound)));
    return id;
}

Session::Buffer& Session::BufferAt(int32_t bufferId) const {
    if (Buffer* buffer = buffers_.Find(bufferId)) return *buffer;
    throw Failure{buffers_.IsId(bufferId) ? ERR_LOAD_ALREADY_RELEASED : ERR_LOAD_INVALID_BUFFER};
}

void Session::ReleaseBuffer(int32_t bufferId) {
    // Called only for its check; it throws if there is no such buffer.
    BufferAt(bufferId);
    // Streams carry -1 as their buffer id and so never match.
    plays_.FreeIf([bufferId](const Play& play) { return play.BufferId() == bufferId; });
    buffers_.Free(bufferId);
}

void Session::ReleaseBuffers() {
    StopAll();
    buffers_.FreeIf([](const Buffer&) { return true; });
}

Play& Session::AddPlay(int32_t bufferId) {
    // Checked before FreePlayId, so a bad buffer id does not retire any plays.
    const Buffer* buffer = buffers_.Find(bufferId);
    if (!buffer) throw Failure{ERR_PLAY_INVALID_BUFFER};

    const int32_t id = FreePlayId();
    return plays_.Put(id, std::make_unique<Play>(mixer_, id, NewKey(), bufferId, buffer->sound));
}

Play& Session::AddStream(std::unique_ptr<Decoder> decoder, Paging paging) {
    const int32_t id = FreePlayId();
    // If the constructor throws, Put is never reached and the slot stays free.
    return plays_.Put(id, std::make_unique<Play>(mixer_, id, NewKey(), std::move(decoder), paging));
}

Play& Session::PlayAt(int32_t playId) const {
    if (Play* play = plays_.Find(playId)) return *play;
    throw Failure{plays_.IsId(playId) ? ERR_PLAY_NOT_PLAYING : ERR_PLAY_INVALID_PLAY};
}

void Session::Stop(int32_t playId) {
    plays_.Free(PlayAt(playId).Id());
}

void Session::StopAll() {
    plays_.FreeIf([](const Play&) { return true; });
}

void Session::StopBufferPlays() {
    plays_.FreeIf([](const Play& play) { return !play.IsStream(); });
}

int32_t Session::PlayCount() const {
    int32_t count = 0;
    plays_.ForEach([&count](const Play&) { ++count; });
    return count;
}

void Session::Update() {
    // Retiring comes first, so no decoding is spent on finished streams. One that fails in Feed
    // stays visible as stopped until the next Update.
    RetireFinished();
    plays_.ForEach([](Play& play) { play.Feed(); });
}

void Session::RetireFinished() {
    plays_.FreeIf([](const Play& play) { return play.State() == STATE_STOPPED; });
}

int32_t Session::FreePlayId() {
    if (!plays_.NextFree()) RetireFinished();
    if (const auto id = plays_.NextFree()) return *id;
    throw Failure{ERR_PLAY_FULL};
}

}  // namespace Vrin::Mixing

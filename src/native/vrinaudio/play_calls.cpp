/*
 * Implements the exported calls that start, steer and query plays. Each one runs its work inside
 * Call, which supplies the library, and a Failure thrown on the way ends the call with its code.
 * The helpers stack up: WithPlay looks up the play, WithStream also insists on a stream, and
 * ChangeSession and ChangePlay return OK when the change went through. Ids are checked by
 * Session::PlayAt before a body runs, so the bodies can take their play for granted. Play settings
 * are written to the voice under its lock, and values from the caller are clamped first.
 */
#include "native/common/clock.h"
#include "native/vrinaudio/library.h"

using namespace Vrin;
using namespace Vrin::Mixing;

namespace {

template <class Body>
auto WithPlay(int32_t playId, Body body) {
    return Call([&](Library& library) { return body(library.Started().PlayAt(playId)); });
}

template <class Body>
auto WithStream(int32_t playId, Body body) {
    return WithPlay(playId, [&](Play& play) {
        if (!play.IsStream()) throw Failure{ERR_STREAMING_NOT_STREAMING};
        return body(play);
    });
}

template <class Change>
int32_t ChangeSession(Change change) {
    return Call([&](Library& library) {
        change(library.Started());
        return OK;
    });
}

template <class Change>
int32_t ChangePlay(int32_t playId, Change change) {
    return ChangeSession([&](Session& session) { change(session.PlayAt(playId)); });
}

// Pausing a paused play or resuming a playing one succeeds and leaves its state as it was.
int32_t SetPaused(int32_t playId, bool paused) {
    return WithPlay(playId, [paused](Play& play) -> int32_t {
        // The voice stays locked from the check to the change, so it cannot finish in between.
        const auto voice = play.GetVoice();
        // A stream that was opened but not started has to go through vrin_streaming_play, which
        // sets its loop, volume and offset.
        if (voice->state == Voice::State::Prepared) return ERR_STREAMING_NOT_PLAYING;
        if (voice->state == Voice::State::Finished) return ERR_PLAY_NOT_PLAYING;

        if (paused) {
            // Pause also settles the heard position, which a bare change of state would leave
            // running on.
            voice->Pause();
        } else {
            voice->state = Voice::State::Playing;
        }
        return OK;
    });
}

}  // namespace

int32_t vrin_play(int32_t bufferId, int32_t loop, float volume) {
    return vrin_play_advanced(bufferId, loop, volume, 0, 0);
}

int32_t vrin_play_advanced(int32_t bufferId, int32_t loop, float volume, float offsetSeconds, float panning) {
    return Call([&](Library& library) {
        // When all slots are taken, this first clears finished plays, whose ids are then no longer
        // valid.
        Play& play = library.Started().AddPlay(bufferId);
        play.Start(loop, volume, offsetSeconds, panning);
        return play.Id();
    });
}

int32_t vrin_streaming_play(int32_t playId, int32_t loop, float volume, float offsetSeconds) {
    return WithStream(playId, [&](Play& play) {
        const int32_t state = play.State();
        // Only a stream that is waiting for its start or has finished may be started. A paused or
        // starved one counts as already playing.
        if (state != ERR_STREAMING_NOT_PLAYING && state != STATE_STOPPED) throw Failure{ERR_STREAMING_ALREADY_PLAY};
        play.Start(loop, volume, offsetSeconds, 0);
        return playId;
    });
}

const VRINAUDIO_BUFFER_INFO* vrin_streaming_info(int32_t playId) {
    // The pointer leads into the play itself and dies with it, be it through a stop or because the
    // session retires a finished stream. The figures describe the whole stream, not the ring.
    return WithStream(playId, [](Play& play) { return &play.GetSound().info; });
}

int32_t vrin_streaming_debug_dump(int32_t playId, VRINAUDIO_STREAMING_ADVANCED_INFO* info) {
    return WithStream(playId, [&](Play& play) {
        // The play is looked up first, so a bad id is reported ahead of a null `info`.
        if (!info) throw Failure{ERR_IO_BUFFER_IS_NULL};
        *info = play.Pages();
        return OK;
    });
}

// Frees the slot at once, whatever state the play is in. Until the slot is handed out again, its
// id gives ERR_PLAY_NOT_PLAYING.
int32_t vrin_stop(int32_t playId) {
    return ChangeSession([&](Session& session) { session.Stop(playId); });
}

int32_t vrin_pause(int32_t playId) {
    return SetPaused(playId, true);
}

int32_t vrin_resume(int32_t playId) {
    return SetPaused(playId, false);
}

// Slot ids are reused, so a caller that kept an id compares the key as well to learn whether it is
// still the same play.
int32_t vrin_is_valid(int32_t playId, int32_t uniqueKey) {
    return WithPlay(playId, [&](Play& play) { return play.Key() == uniqueKey ? OK : ERR_PLAY_INVALID_PLAY; });
}

int32_t vrin_get_unique_key(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return play.Key(); });
}

int32_t vrin_get_state(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return play.State(); });
}

int32_t vrin_get_play_type(int32_t playId) {
    const int32_t type = WithPlay(playId, [](Play& play) { return play.IsStream() ? TYPE_STREAMING : TYPE_PLAY; });
    // A valid id whose slot is empty counts as a play of no type; other errors pass through
    // unchanged.
    return type == ERR_PLAY_NOT_PLAYING ? TYPE_NONE : type;
}

int32_t vrin_pcm_playid_to_bufferid(int32_t playId) {
    // A stream holds -1 as its buffer id, so it gets an error code of its own instead.
    return WithPlay(playId, [](Play& play) { return play.IsStream() ? ERR_PLAY_TYPE_MISSMATCH : play.BufferId(); });
}

int32_t vrin_set_time(int32_t playId, float seconds) {
    return ChangePlay(playId, [&](Play& play) { play.Seek(seconds); });
}

// A progress of 1 is the full length: a loop wraps it to frame 0, while a single pass goes to its
// last frame.
int32_t vrin_set_time01(int32_t playId, float progress) {
    return ChangePlay(playId,
                      [&](Play& play) { play.Seek(Clamped(progress, 0, 1) * play.GetSound().format.Seconds()); });
}

float vrin_get_time(int32_t playId) {
    return Call([&](Library& library) {
        Session& session = library.Started();
        const int32_t voice = session.PlayAt(playId).Id();
        // This has to be the same clock that Output::Fill stamps its blocks with, since the two
        // times are set against each other.
        return static_cast<float>(session.GetMixer().SecondsHeard(voice, Native::Microseconds()));
    });
}

float vrin_get_time01(int32_t playId) {
    // vrin_get_time enters Call a second time from within this one, so Call has to allow nesting
    // on one thread.
    return WithPlay(playId, [&](Play& play) { return vrin_get_time(playId) / play.GetSound().info.secTimeLength; });
}

float vrin_get_time_total(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return play.GetSound().info.secTimeLength; });
}

int32_t vrin_set_volume(int32_t playId, float volume) {
    return ChangePlay(playId, [&](Play& play) { play.GetVoice()->volume = Clamped(volume, 0, 1); });
}

float vrin_get_volume(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return play.GetVoice()->volume; });
}

int32_t vrin_set_panning(int32_t playId, float panning) {
    return ChangePlay(playId, [&](Play& play) { play.GetVoice()->panning = Clamped(panning, -1, 1); });
}

float vrin_get_panning(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return play.GetVoice()->panning; });
}

int32_t vrin_set_repeat(int32_t playId, int32_t repeat) {
    // Voice::End reads the flag anew for each block, so switching it off lets the current pass
    // play to its end.
    return ChangePlay(playId, [&](Play& play) { play.GetVoice()->loop = repeat != 0; });
}

int32_t vrin_is_repeat(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return play.GetVoice()->loop; });
}

int32_t vrin_set_tag(int32_t playId, const char* tag, int32_t tagSize) {
    // A negative size counts as 0.
    return ChangePlay(playId, [&](Play& play) { play.tag = Native::TextIn(tag, std::max(tagSize, 0)); });
}

// The pointer is good only until the tag is set again or the play ends.
const char* vrin_get_tag(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return play.tag.c_str(); });
}

int32_t vrin_get_tag_size(int32_t playId) {
    return WithPlay(playId, [](Play& play) { return static_cast<int32_t>(play.tag.size()); });
}

// Returns nothing, so a failure, such as from a session that is not started, goes unreported.
void vrin_pause_all(int32_t pause) {
    ChangeSession([&](Session& session) { session.GetMixer().SetHeld(pause != 0); });
}

int32_t vrin_stop_all() {
    return ChangeSession([](Session& session) { session.StopAll(); });
}

int32_t vrin_stop_pcm_all() {
    return ChangeSession([](Session& session) { session.StopBufferPlays(); });
}

void vrin_set_volume_master(float masterVolume) {
    ChangeSession([&](Session& session) { session.GetMixer().SetMasterVolume(Clamped(masterVolume, 0, 1)); });
}

float vrin_get_volume_master() {
    return Call([](Library& library) { return library.Started().GetMixer().MasterVolume(); });
}

// Counts occupied slots. Streams not yet started and finished plays not yet retired are among
// them.
int32_t vrin_get_play_count() {
    return Call([](Library& library) { return library.Started().PlayCount(); });
}

int32_t vrin_get_play_max() {
    return Call([](Library& library) { return library.Started().PlayMax(); });
}

int32_t vrin_query_idle_count() {
    // May read 0 although a new play would still fit, because finished plays hold their slots
    // until they are retired.
    return Call([](Library& library) { return library.Started().PlayMax() - library.Started().PlayCount(); });
}

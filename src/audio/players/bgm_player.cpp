/*
 * Holds the list of background musics and applies the static calls of BgmPlayer to it. Play reuses
 * a music's entry or preloads a new one and starts it; Update, called regularly, advances each
 * entry and removes those that are done. Calls by name look up an index with IndexOf and go on to
 * the overload that takes an index. An entry leaves the list through TakeOut and is then disposed,
 * except in PlaySingle, which puts it back. Open must come before Play or Preload.
 */
#include "audio/players/bgm_player.h"

#include <algorithm>

#include "audio/engine/streaming_config.h"
#include "audio/players/bgm_data.h"

namespace Vrin::Wrapper {
namespace {

using Entry = BgmPlayer::Entry;

// The one state behind all the static calls. Close empties the list and drops the folders and the
// callback, but both master volumes outlast it.
struct PlayerState {
    float masterVolume = 1, secondaryMasterVolume = 1;
    std::vector<Entry> list;  ///< Oldest first.
    std::optional<BasePaths> basePaths;
    BgmPlayer::DeltaTimeCallback getDeltaTimeCallback;
};

PlayerState& State() {
    static PlayerState state;
    return state;
}

/// The oldest entry of a music, or -1.
int32_t IndexOf(int32_t pathType, std::string_view name) {
    const auto& list = State().list;
    const auto found = std::ranges::find_if(
        list, [&](const Entry& entry) { return entry->PathType() == pathType && entry->Name() == name; });
    return found != list.end() ? static_cast<int32_t>(found - list.begin()) : -1;
}

Entry TakeOut(int32_t index) {
    auto& list = State().list;
    // The copy keeps the entry alive past the erase, so that the caller can still dispose of it.
    // The index must be valid, and the entries behind it move down by one.
    Entry entry = list[index];
    list.erase(list.begin() + index);
    return entry;
}

Engine::Shared<VrinAudio> OpenSound(int32_t pathType, const std::string& name, bool useBaseFolder, bool streaming) {
    // With useBaseFolder the name gets its folder and default extension, and a path type without a
    // folder throws. Otherwise the name is used as the full location.
    const std::string location = useBaseFolder ? State().basePaths->ToFilename(pathType, name) : name;
    return VrinAudio::OpenOneshot(location, streaming, VrinAudio::StreamingConfig::CheckTimeMax());
}

/// The music's own entry, started if it was waiting; null when it has none that serves.
Entry Reuse(int32_t pathType, std::string_view name, bool streaming, const BgmPlayer::Data::Settings& settings) {
    for (int32_t index; (index = IndexOf(pathType, name)) >= 0;) {
        Entry entry = State().list[index];
        if (entry->IsStreaming() != streaming) {
            // An entry opened in the other mode cannot serve. A fade time of 0 removes it at once,
            // and Play then opens the music anew.
            BgmPlayer::Stop(index, 0);
            break;
        }
        // A music that was already started is returned as it is, and the new settings are not
        // applied to it. A waiting entry that fails to start is dropped, and the loop tries the
        // next one of the same name.
        if (!entry->IsWaited() || entry->Start(settings)) return entry;
        TakeOut(index)->Dispose();
    }
    return {};
}

}  // namespace

void BgmPlayer::Open(std::optional<std::vector<BasePaths::Element>> basePaths) {
    // Entries keep path types, which are indexes into the old folders, so they go before the
    // folders change. A null list makes BasePaths throw, and the player then stays closed.
    Close();
    State().basePaths.emplace(std::move(basePaths));
}

void BgmPlayer::Close() {
    // Forced and without a fade, this also removes the musics that are still fading out, so the
    // list is empty afterwards.
    StopAll(true, 0);
    State().basePaths.reset();
    State().getDeltaTimeCallback = nullptr;
}

const BasePaths* BgmPlayer::GetBasePaths() {
    return State().basePaths ? &*State().basePaths : nullptr;
}

BgmPlayer::DeltaTimeCallback BgmPlayer::GetDeltaTimeCallback() {
    return State().getDeltaTimeCallback;
}

// Data::Update calls this once for each music that is between passes. With two of them waiting, a
// callback that measures the time since its own last call would split one frame between them.
void BgmPlayer::SetGetDeltaTimeCallback(DeltaTimeCallback callback) {
    State().getDeltaTimeCallback = std::move(callback);
}

float BgmPlayer::MasterVolume() {
    return State().masterVolume;
}

void BgmPlayer::SetMasterVolume(float volume) {
    State().masterVolume = std::clamp(volume, 0.0F, 1.0F);
}

float BgmPlayer::SecondaryMasterVolume() {
    return State().secondaryMasterVolume;
}

void BgmPlayer::SetSecondaryMasterVolume(float volume) {
    State().secondaryMasterVolume = std::clamp(volume, 0.0F, 1.0F);
}

Entry BgmPlayer::Play(int32_t pathType, const std::string& name, bool useBaseFolder, bool streaming, bool loop,
                      float volume, float startTime, float endTime, float fadeInTime, float fadeOutTime,
                      float waitTerm) {
    if (!IsCreated()) return {};

    const Data::Settings settings{loop, volume, startTime, endTime, fadeInTime, fadeOutTime, waitTerm};
    if (Entry entry = Reuse(pathType, name, streaming, settings)) return entry;

    if (!Preload(pathType, name, useBaseFolder, streaming)) return {};
    // Preload appends, so the new entry is the last one. If it fails to start it is removed again,
    // and no dead entry is left for a later Play to find.
    if (Entry entry = State().list.back(); entry->Start(settings)) return entry;
    TakeOut(Count() - 1)->Dispose();
    return {};
}

Entry BgmPlayer::PlaySingle(int32_t pathType, const std::string& name, bool useBaseFolder, bool streaming, bool loop,
                            float volume, float startTime, float endTime, float fadeInTime, float fadeOutTime,
                            float waitTerm, float stopFadeTime, bool force) {
    const int32_t index = IndexOf(pathType, name);
    // The wanted music is lifted out so that StopAll passes it by, then put back as the newest,
    // where Play can find and reuse it. It therefore plays on without a break if it was already
    // running.
    const Entry kept = index >= 0 && GetFadeAction(index) != FadeAction::Stop ? TakeOut(index) : Entry();
    StopAll(force, stopFadeTime);
    if (kept) State().list.push_back(kept);

    return Play(pathType, name, useBaseFolder, streaming, loop, volume, startTime, endTime, fadeInTime, fadeOutTime,
                waitTerm);
}

bool BgmPlayer::Preload(int32_t pathType, const std::string& name, bool useBaseFolder, bool streaming) {
    return IsCreated() &&
           PreloadWithExternal(OpenSound(pathType, name, useBaseFolder, streaming), pathType, name, useBaseFolder);
}

bool BgmPlayer::PreloadWithExternal(Engine::Shared<VrinAudio> audio, int32_t pathType, const std::string& name,
                                    bool /*useBaseFolder*/) {
    if (!IsCreated() || !audio) return false;
    // The entry takes over the sound and closes it when disposed. Duplicates are not checked: a
    // second preload of the same music adds a second entry, and calls by name reach the older one
    // first.
    State().list.push_back(Engine::MakeShared<Data>(pathType, name, std::move(audio)));
    return true;
}

bool BgmPlayer::Stop(int32_t pathType, std::string_view name, float fadeTime) {
    return Stop(IndexOf(pathType, name), fadeTime);
}

bool BgmPlayer::Stop(int32_t index, float fadeTime) {
    const Entry entry = GetAt(index);
    if (!entry) return false;

    // Asked before the stop, which may dispose of the sound. The result tells whether there was a
    // play, not whether the entry is gone, so a music that only begins to fade gives true as well.
    const bool hadPlay = entry->IsValid();
    if (entry->Stop(fadeTime)) TakeOut(index)->Dispose();
    return hadPlay;
}

void BgmPlayer::StopAll(bool force, float fadeTime) {
    // Stop may remove the entry, so the walk goes backwards: taking out index 2 of three leaves 0
    // and 1 in place, while a forward walk would skip the entry that moved up.
    for (int32_t index = Count() - 1; index >= 0; --index) {
        if (force || GetFadeAction(index) != FadeAction::Stop) Stop(index, fadeTime);
    }
}

bool BgmPlayer::Pause(int32_t pathType, std::string_view name, float fadeTime) {
    return Pause(IndexOf(pathType, name), fadeTime);
}

bool BgmPlayer::Pause(int32_t index, float fadeTime) {
    const Entry entry = GetAt(index);
    return entry && entry->Pause(fadeTime);
}

bool BgmPlayer::Resume(int32_t pathType, std::string_view name, float fadeTime) {
    return Resume(IndexOf(pathType, name), fadeTime);
}

bool BgmPlayer::Resume(int32_t index, float fadeTime) {
    const Entry entry = GetAt(index);
    return entry && entry->Resume(fadeTime);
}

void BgmPlayer::PauseAll(float fadeTime) {
    // Removes the musics that are done before the rest are paused. It is a full update, so the
    // waits between passes advance as well.
    Update();
    for (int32_t index = Count() - 1; index >= 0; --index) Pause(index, fadeTime);
}

void BgmPlayer::ResumeAll(float fadeTime, float /*resumeVolume*/) {
    Update();
    for (int32_t index = Count() - 1; index >= 0; --index) Resume(index, fadeTime);
}

bool BgmPlayer::IsPlaying(int32_t pathType, std::string_view name) {
    // Being in the list is enough: a waiting, paused or fading music counts too.
    return IndexOf(pathType, name) >= 0;
}

BgmPlayer::FadeAction BgmPlayer::GetFadeAction(int32_t pathType, std::string_view name) {
    return GetFadeAction(IndexOf(pathType, name));
}

BgmPlayer::FadeAction BgmPlayer::GetFadeAction(int32_t index) {
    const Entry entry = GetAt(index);
    return entry ? entry->GetFadeAction() : FadeAction::None;
}

int32_t BgmPlayer::Count() {
    return static_cast<int32_t>(State().list.size());
}

Entry BgmPlayer::GetAt(int32_t index) {
    // Gives null for the -1 of IndexOf, which is how calls for an unknown name end without an
    // effect.
    return index >= 0 && index < Count() ? State().list[index] : Entry();
}

void BgmPlayer::Update() {
    for (int32_t index = Count() - 1; index >= 0; --index) {
        // Entries behind this one were already updated, so their shift after a removal does not
        // matter.
        if (!State().list[index]->Update()) TakeOut(index)->Dispose();
    }
}

}  // namespace Vrin::Wrapper

/*
 * Keeps sounds and their cooldowns in two parallel vectors, so an index from Add serves both. Open
 * enters the list in a process-wide registry and Close takes it out. Update walks that registry to
 * lower the cooldowns, and Play refuses an entry until its own is back at 0.
 */
#include "audio/players/audio_list.h"

#include "audio/players/sound_fx.h"

namespace Vrin::Wrapper {
namespace {

/// Never destroyed: a list in static storage leaves it while the process exits.
std::vector<AudioList*>& OpenLists() {
    static auto& lists = *new std::vector<AudioList*>;
    return lists;
}

}  // namespace

void AudioList::Open(int32_t capacity) {
    // Closing first keeps the list from standing in the registry twice, which would run its
    // cooldowns at double speed.
    Close(true);
    OpenLists().push_back(this);
    open_ = true;
    audios_.reserve(capacity);
    delays_.reserve(capacity);
}

void AudioList::Close(bool isDispose) {
    if (!std::exchange(open_, false)) return;
    std::erase(OpenLists(), this);

    for (const auto& audio : audios_) {
        if (isDispose && audio) audio->Close();
    }
    audios_.clear();
    delays_.clear();
}

int32_t AudioList::Add(int32_t pathType, std::string_view name, bool streaming) {
    return Add(open_ ? SoundFx::Optimize(pathType, name, streaming, 0) : nullptr);
}

int32_t AudioList::Add(Engine::Shared<VrinAudio> audio) {
    if (!open_) throw Engine::StateError("A sound was added to a closed audio list.");
    audios_.push_back(std::move(audio));
    delays_.push_back(0);
    return Count() - 1;
}

Engine::Shared<VrinAudio> AudioList::operator[](int32_t index) const {
    if (index < 0 || index >= Count()) return {};
    return audios_[index];
}

int32_t AudioList::Play(int32_t index, float volume) {
    const auto audio = (*this)[index];
    if (!audio || delays_[index] != 0) return INVALID_ID;

    // With the default of 0.05 and frames of 0.02 seconds, the delay goes 0.03, 0.01, 0, and the
    // third update frees the entry.
    delays_[index] = delayPerSameId_;
    return audio->Play(volume, 0, 0, false);
}

void AudioList::Update(float deltaTime) {
    for (AudioList* list : OpenLists()) {
        for (float& delay : list->delays_) delay = std::max(delay - deltaTime, 0.0F);
    }
}

}  // namespace Vrin::Wrapper

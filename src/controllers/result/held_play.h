#pragma once

#include "audio/players/audio_list.h"

namespace Program::Presents::Helper {

/// The last play of an effect, kept so that a skip can cut it short. Once it has ended, its id may be another sound's.
class HeldPlay {
public:
    void Start(Vrin::Wrapper::AudioList& audios, int index) {
        id_ = audios.Play(index);
        if (id_ >= 0) key_ = Vrin::VrinAudio::GetUniqueKey(id_);
    }

    void Stop() {
        const int32_t id = std::exchange(id_, -1);
        if (id >= 0 && Vrin::VrinAudio::IsValidPlay(id, key_)) Vrin::VrinAudio::Stop(id);
    }

private:
    int32_t id_ = -1;
    int32_t key_ = 0;
};

}  // namespace Program::Presents::Helper

#pragma once

#include "audio/engine/vrin_audio.h"

namespace Vrin::Wrapper {

/// Effects that are opened ahead and played by index, each with a cooldown so that it does not pile up on itself.
class AudioList {
public:
    /// A closed list.
    AudioList() = default;
    explicit AudioList(int32_t capacity) { Open(capacity); }
    AudioList(const AudioList&) = delete;
    AudioList& operator=(const AudioList&) = delete;
    /// Leaves the sounds open, as they may have another owner.
    ~AudioList() { Close(false); }

    /// Closes the sounds that the list held.
    void Open(int32_t capacity);
    /// With `isDispose` it closes its sounds too.
    void Close(bool isDispose);

    /// Seconds.
    float DelayPerSameId() const { return delayPerSameId_; }
    void SetDelayPerSameId(float seconds) { delayPerSameId_ = seconds; }

    /// These return the index; a sound that is missing takes one all the same. They throw while the list is closed.
    int32_t Add(int32_t pathType, std::string_view name, bool streaming = false);
    int32_t Add(Engine::Shared<VrinAudio> audio);

    int32_t Count() const { return static_cast<int32_t>(audios_.size()); }
    /// Null for an index out of range.
    Engine::Shared<VrinAudio> operator[](int32_t index) const;
    auto begin() const { return audios_.begin(); }
    auto end() const { return audios_.end(); }

    /// The play id; -1 when there is no such sound or it is cooling down.
    int32_t Play(int32_t index, float volume = 1);

    /// Call once a frame: runs the cooldowns of every open list.
    static void Update(float deltaTime);

private:
    float delayPerSameId_ = 0.05F;
    bool open_ = false;
    std::vector<Engine::Shared<VrinAudio>> audios_;
    std::vector<float> delays_;
};

class IAudioListable {
public:
    virtual ~IAudioListable() = default;
    virtual void SetAudios(Engine::Shared<AudioList> audios) = 0;
    virtual Engine::Shared<AudioList> Audios() const = 0;
};

class IAudioListPlayable {
public:
    virtual ~IAudioListPlayable() = default;
    /// Plays entry `id` of the owner's list, and returns the play id or -1.
    virtual int32_t PlayAudio(int32_t id, float volume) = 0;
};

}  // namespace Vrin::Wrapper

/*
 * Brings up the chart library, the audio engine and the music and effect players, and passes
 * updates and pauses on to them. Open() works from the libraries up to the players, and Close()
 * goes back in reverse. The effects and the music have separate updates so that the caller can
 * stop the music alone.
 */
#include "core/app/app_sound.h"

#include "audio/charts/configure.h"
#include "audio/charts/helper.h"
#include "audio/engine/configure.h"
#include "audio/engine/log.h"
#include "audio/players/audio_list.h"
#include "audio/players/bgm_player.h"
#include "audio/players/sound_fx.h"
#include "core/storage/app_storage.h"
#include "foundation/text/make_file_uri.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/log.h"

using namespace Engine;
using namespace Vrin::Wrapper;
using Vrin::VrinAudio;

namespace Program::Model::Service::Implement::AppSound {

namespace {

constexpr int MAX_BUFFERS = 512;
constexpr int MAX_PLAYS = 32;
constexpr float ENGINE_FRAME_SECONDS = 1.0f / 30;
constexpr int DEFAULT_DEVICE = -1;

/// A sound's path type counts these: the package, the built-in folder, the downloads.
std::vector<BasePaths::Element> SoundFolders(std::string packageFolder, std::string_view contentFolder) {
    using Core::AppStorage;
    using Ext::String::MakeFileUri::Rebuild;

    // The order is the meaning: a path type is an index into this list, so the built-in folder
    // must stay second to match BUILT_IN_SOUNDS, which is 1.
    return {{.path = std::move(packageFolder)},
            {.path = Rebuild(AppStorage::FolderBuiltIn().Combine({contentFolder}))},
            {.path = Rebuild(AppStorage::FolderDocument().Combine({contentFolder}))}};
}

void MountEngine() {
    // Connected before the mount, so that messages from the mount itself reach the log.
    VrinAudio::Log::Set(Vrin::LogType::Verbose, &Log::Info);
    VrinAudio::Log::Set(Vrin::LogType::Error, &Log::Warning);

    Vrin::Quelt::Configure::OpenJni();
    const int result = VrinAudio::Mount(MAX_BUFFERS, MAX_PLAYS, ENGINE_FRAME_SECONDS, DEFAULT_DEVICE);
    if (VrinAudio::IsError(result)) Log::Warning(Format("VRIN_MOUNT_FAILED:{0}", result));
}

}  // namespace

void Open() {
    Brevant::Quelt::Configure::OpenJni();
    Brevant::Helper::Open();

    MountEngine();
    BgmPlayer::Open(SoundFolders("Audio/bgm/", "res/game/"));
    BgmPlayer::SetGetDeltaTimeCallback(&Time::Delta);
    SoundFx::Open(SoundFolders("Audio/sfx/", "res/sfx/"));
}

void Close() {
    // The players use the engine, so they close before it is unmounted.
    SoundFx::Close();
    BgmPlayer::Close();
    VrinAudio::Unmount();
    Vrin::Quelt::Configure::CloseJni();

    Brevant::Helper::Close();
    Brevant::Quelt::Configure::CloseJni();
}

void UpdateEffects() {
    VrinAudio::Update(Time::Delta());
    AudioList::Update(Time::Delta());
}

void UpdateMusic() {
    BgmPlayer::Update();
}

void Pause() {
    // The players pause before the engine does; Resume() wakes the engine first, so that the
    // players resume on a running one.
    BgmPlayer::PauseAll(0);
    VrinAudio::PauseAll(true);
}

void Resume() {
    vrin_restore();
    VrinAudio::PauseAll(false);
    BgmPlayer::ResumeAll(0, 1);
}

}  // namespace Program::Model::Service::Implement::AppSound

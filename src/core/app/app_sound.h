#pragma once

/// The chart library, the audio engine and its two players, as the application runs them.
namespace Program::Model::Service::Implement::AppSound {

/// The path type of the effects that come with the program.
inline constexpr int BUILT_IN_SOUNDS = 1;

/// An engine that cannot be mounted is only a warning: the game then runs in silence.
void Open();
void Close();

void UpdateEffects();
void UpdateMusic();

void Pause();
void Resume();

}  // namespace Program::Model::Service::Implement::AppSound

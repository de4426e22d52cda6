#pragma once

#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Ext {
class SubProgress;
}

namespace Program::Presents::Helper {

/// What a play switches off for as long as it lasts, and the loading screens on the way in and out. The switches are
/// process-wide, so every way out of a play must call the twin of each that it has switched.
class PlaySettings {
public:
    /// Network updates, soft restarts, the clock's resynchronisation, the two timers, and the common pictures.
    static void DisasbleNetworkAndResourcesSettings();
    /// `done` is called once the common pictures are back.
    static void RestoreNetworkAndResourcesSettings(Engine::Action done = {});

    /// Pointer events and the two system canvases go; multi-touch comes.
    static void DisableOutgameLayoutSettings();
    static void RestoreOutgameLayoutSettings();

    /// The menu music and the blur go, and the resolution is reduced.
    static void DisableSystemSettings();
    static void RestoreSystemSettings();

    static void DisableAutoRotation();
    static void RestoreAutoRotation();
    static void DisableForemostCanvas();
    static void RestoreForemostCanvas();

    /// Applies the player's screen size option, if there is one.
    static void UpdateResolution();
    /// Stops all music and resets the audio engine.
    static void ReloadAudioSystem();

    // The loading screen before a play.
    static void ShowGenericLoading();
    /// With the league's ranking for the chosen composer; the generic one while nobody has a score.
    static void ShowLeagueIngameLoading();
    static void HideGenericLoading();

    // The one on the way back, which hides the present's view while it shows.
    static void ShowOutgameLoading();
    /// With `showPresent` the view fades in.
    static void HideOutgameLoading(bool showPresent);

    // The loading screen's progress. While none is installed, these do nothing and read 0.
    static Engine::Shared<Ext::SubProgress> LoadingSubProgressInstance();
    static void SetLoadingSubProgressInstance(Engine::Shared<Ext::SubProgress> progress);
    static float LoadingDestination();
    /// Completes the current sub-range and opens the next, up to `end`.
    static void SetLoadingDestination(float end);
    static float GetLoadingSubProgress();
    static void SetLoadingSubProgress(float t);
    static float GetLoadingProgress();
};

}  // namespace Program::Presents::Helper

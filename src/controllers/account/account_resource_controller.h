#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/shared.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Program::Presents::Helper {

/// Keeps the pictures that stand for the player: those of the equipped piano, and the medal of the league tier. It
/// follows "piano.selected" and "league.tier", and publishes "piano.selected.resource" and "account.tiergrade" (the
/// medal's path, or null) once the new pictures are in place.
///
/// A picture is null while it loads, when there is nothing to show, and after a failed download.
class AccountResourceController {
public:
    using Picture = Engine::Shared<Engine::Sprite>;

    class SelectedPianoResource {
    public:
        const Picture& Icon() const { return icon_; }
        const Picture& Back() const { return back_; }
        const Picture& Body() const { return body_; }
        const Picture& Side() const { return side_; }
        const Picture& SmallBack() const { return smallBack_; }

        void Reset(Picture icon, Picture back, Picture body, Picture side, Picture smallBack);
        void Clear() { *this = {}; }

    private:
        Picture icon_, back_, body_, side_, smallBack_;
    };

    /// Stays open until the application closes.
    static void Open();
    static void Close();
    static bool IsOpened();

    static Engine::Shared<Engine::Texture> GetDefaultPicture();

    /// Always the same record, so whoever holds it sees later changes.
    static const SelectedPianoResource& GetSelectedPianoResources();
    static Picture GetSelectedPianoIcon() { return GetSelectedPianoResources().Icon(); }
    static Picture GetSelectedPianoBackSkin() { return GetSelectedPianoResources().Back(); }
    static Picture GetSelectedPianoBodySkin() { return GetSelectedPianoResources().Body(); }
    static Picture GetSelectedPianoSideSkin() { return GetSelectedPianoResources().Side(); }
    static Picture GetSelectedPianoSmallBackSkin() { return GetSelectedPianoResources().SmallBack(); }
    static bool IsPrepareSelectedPianoResources() { return GetSelectedPianoIcon() != nullptr; }

    static Picture GetMedal();
    static bool IsPrepareMedal() { return GetMedal() != nullptr; }

private:
    static void OnPiano(std::optional<int64_t> code);
    static void OnMedal(std::optional<int64_t> tier);
};

}  // namespace Program::Presents::Helper

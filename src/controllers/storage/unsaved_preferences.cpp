/*
 * Polls the preferences for a save error, tells the player once when one appears, and repeats the
 * save while it lasts. All state sits in one Spell that lives across calls. Watch first takes down
 * its expired notice, then reads the error and either ends the spell, begins it with a toast, or
 * retries once `nextTry` has come.
 */
#include "controllers/storage/unsaved_preferences.h"

#include <cerrno>

#include "content/settings/locale.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/log.h"
#include "views/overlays/toast.h"

namespace Program::Presents::Helper::UnsavedPreferences {
namespace {

using Model::Domain::Code::LocaleCode;
using Model::Service::Content::Locale;
using View::Toast;

constexpr float RETRY_SECONDS = 5;
constexpr float SHOWN_SECONDS = 6;

struct Spell {
    bool told = false;
    float nextTry = 0, hideAt = 0;
    std::string message;  ///< Of the notice on show, so that another toast is never hidden for it.
};

Spell& Current() {
    static Spell spell;
    return spell;
}

std::string Reason(std::error_code error) {
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return Locale::Get(LocaleCode::PREFERENCES_UNSAVED_FULL, "The disk is full._");
    return Locale::Get(LocaleCode::PREFERENCES_UNSAVED_UNWRITABLE, "The game's folder cannot be written._");
}

void Tell(std::error_code error, float now) {
    Spell& spell = Current();
    spell.message = Reason(error) + " " + Locale::Get(LocaleCode::PREFERENCES_UNSAVED_KEPT, "Your change is kept._");
    spell.hideAt = now + SHOWN_SECONDS;
    Toast::Load(Toast::Type::Continuous, Locale::Get(LocaleCode::PREFERENCES_UNSAVED_TITLE, "SETTINGS NOT SAVED_"),
                spell.message, /*useBlur=*/false);
    Toast::Show();
}

}  // namespace

void Watch() {
    Spell& spell = Current();
    const float now = Engine::Time::RealNow();
    // The notice runs out on its own clock, whether or not the error is still there.
    if (!spell.message.empty() && now >= spell.hideAt) {
        if (Toast::IsActive() && Toast::Message() == spell.message) Toast::Hide();
        spell.message.clear();
    }

    const std::error_code error = Engine::Preferences::SaveError();
    if (!error) {
        // Ends the spell, so that the next failure is told anew. A notice still on show keeps its
        // remaining time.
        spell.told = false;
        return;
    }
    if (!spell.told) {
        spell.told = true;
        // An error first seen at 100 is retried from 105 on, while its notice stays until 106.
        spell.nextTry = now + RETRY_SECONDS;
        return Tell(error, now);
    }
    if (now < spell.nextTry) return;

    // Moved on before the save, so that a failing save is not repeated on the very next call.
    spell.nextTry = now + RETRY_SECONDS;
    if (Engine::Preferences::Save()) Engine::Log::Info("The preferences are saved again");
}

}  // namespace Program::Presents::Helper::UnsavedPreferences

/*
 * Watches two stores for a standing write error and turns each spell of errors into one toast and
 * a retry every five seconds. On each call Watch first retires a notice whose time is up, then
 * runs Follow on the stores in the order of Stores(). Follow keeps its progress per store in
 * Spells(), while both stores share the single notice in Shown().
 */
#include "controllers/storage/unsaved_files.h"

#include <array>
#include <cerrno>
#include <utility>

#include "content/settings/locale.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/log.h"
#include "platform/services/credentials.h"
#include "views/overlays/toast.h"

namespace Program::Presents::Helper::UnsavedFiles {
namespace {

using Model::Domain::Code::LocaleCode;
using Model::Service::Content::Locale;
using View::Toast;

constexpr float RETRY_SECONDS = 5;

/// One store that the game writes, and what the player is told about it.
struct Store {
    std::error_code (*error)();
    bool (*write)();
    const char* writtenLine;  ///< For the log, once a retry goes through.
    int64_t title, meaning;
    float shownSeconds;
    int64_t savedTitle = 0, savedMessage = 0;  ///< Told once it is written after all; none when 0.
};

// The order is part of the logic: Spells() runs parallel to this array, and MayTell lets index 0
// through at any time, so the sign-in has to stay first.
const std::array<Store, 2>& Stores() {
    static const std::array<Store, 2> stores{{
        {&Engine::Credentials::CommitError, &Engine::Credentials::Commit, "The saved sign-in is written again",
         LocaleCode::SIGN_IN_UNSAVED_TITLE, LocaleCode::SIGN_IN_UNSAVED_MEANING, 10, LocaleCode::SIGN_IN_SAVED_TITLE,
         LocaleCode::SIGN_IN_SAVED_MSG},
        {&Engine::Preferences::SaveError, &Engine::Preferences::Save, "The preferences are saved again",
         LocaleCode::PREFERENCES_UNSAVED_TITLE, LocaleCode::PREFERENCES_UNSAVED_KEPT, 6},
    }};
    return stores;
}

struct Spell {
    bool told = false;
    float nextTry = 0;
};

/// The notice on show, so that another toast is never hidden for it.
struct Notice {
    float hideAt = 0;
    std::string message;
};

std::array<Spell, 2>& Spells() {
    static std::array<Spell, 2> spells;
    return spells;
}

Notice& Shown() {
    static Notice notice;
    return notice;
}

std::string Reason(std::error_code error) {
    // A used-up quota has no name in std::errc, so it is compared by its raw value.
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return Locale::Get(LocaleCode::PREFERENCES_UNSAVED_FULL, "The disk is full._");
    return Locale::Get(LocaleCode::PREFERENCES_UNSAVED_UNWRITABLE, "The game's folder cannot be written._");
}

void Tell(const std::string& title, std::string message, float seconds, float now) {
    Notice& notice = Shown();
    notice.message = std::move(message);
    notice.hideAt = now + seconds;
    Toast::Load(Toast::Type::Continuous, title, notice.message, /*useBlur=*/false);
    Toast::Show();
}

/// A notice of a less weighty store never takes the place of one on show.
bool MayTell(size_t index, float now) {
    // If a preferences notice goes up at 100 it lasts until 106, yet a sign-in error at 103
    // replaces it at once. The other way round, the preferences wait until the sign-in notice has
    // run out.
    return index == 0 || Shown().message.empty() || now >= Shown().hideAt;
}

void Follow(size_t index, float now) {
    const Store& store = Stores()[index];
    Spell& spell = Spells()[index];

    const std::error_code error = store.error();
    if (!error) {
        // The exchange ends the spell even when nothing can be told. The good news stays half as
        // long as the bad, 5 seconds for the sign-in; the preferences have no title for it and
        // recover silently.
        if (std::exchange(spell.told, false) && store.savedTitle && MayTell(index, now))
            Tell(Locale::Get(store.savedTitle), Locale::Get(store.savedMessage), store.shownSeconds / 2, now);
        return;
    }
    if (!spell.told) {
        // With `told` still false the notice is only put off: the next call asks again, and the
        // retries start once it has been shown.
        if (!MayTell(index, now)) return;
        spell.told = true;
        spell.nextTry = now + RETRY_SECONDS;
        return Tell(Locale::Get(store.title), Reason(error) + " " + Locale::Get(store.meaning), store.shownSeconds,
                    now);
    }
    if (now < spell.nextTry) return;

    // Set before the write, so that a failing one also waits its full turn.
    spell.nextTry = now + RETRY_SECONDS;
    if (store.write()) Engine::Log::Info(store.writtenLine);
}

}  // namespace

void Watch() {
    const float now = Engine::Time::RealNow();
    Notice& notice = Shown();
    if (!notice.message.empty() && now >= notice.hideAt) {
        if (Toast::IsActive() && Toast::Message() == notice.message) Toast::Hide();
        // Cleared even if another toast has taken over, since a message left here would be
        // compared again on each call.
        notice.message.clear();
    }
    for (size_t index = 0; index < Stores().size(); ++index) Follow(index, now);
}

}  // namespace Program::Presents::Helper::UnsavedFiles

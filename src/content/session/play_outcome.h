/*
 * Gives the shared play code one set of outcomes and converts them into each mode's own result
 * enum. PlaySession reports a PlayOutcome to a callback made by AsOutcomeCallback, which converts
 * the value and calls the mode's callback. The conversion goes by name, so the enums may order
 * their values differently.
 */
#pragma once

#include <utility>

#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

/// How the start or the completion of a play has ended, in whichever mode.
enum class PlayOutcome {
    Ok,
    NotLoggedIn,
    NoPattern,
    NoMusic,
    Locked,
    NoPiano,
    NotEnoughTicket,
    NotLeagueMusic,
    InvalidGameItem,
    NotEnoughGameMoney,
    NotEnoughCash,
    NoSession,
    NoStage,
    NoResult,
    Except,
};

/// The same in one mode's own `PlayResult`, each of which has its own order and a name or two of its own.
template <class PlayResult>
PlayResult ToPlayResult(PlayOutcome outcome) {
    // There is no default label, so a compiler can warn when an outcome is added without a case;
    // at run time such a value would end as Except.
    switch (outcome) {
        case PlayOutcome::Ok: return PlayResult::Ok;
        case PlayOutcome::NotLoggedIn: return PlayResult::NotLoggedInExcept;
        case PlayOutcome::NoPattern: return PlayResult::NullReferencePatternExcept;
        case PlayOutcome::NoMusic: return PlayResult::NullReferenceMusicExcept;
        case PlayOutcome::NoPiano: return PlayResult::NullReferencePianoExcept;
        case PlayOutcome::NotEnoughTicket: return PlayResult::NotEnoughTicket;
        case PlayOutcome::InvalidGameItem: return PlayResult::InvalidGameItemExcept;
        case PlayOutcome::NotEnoughGameMoney: return PlayResult::NotEnoughGameMoney;
        case PlayOutcome::NotEnoughCash: return PlayResult::NotEnoughCash;
        case PlayOutcome::NoSession: return PlayResult::NullReferenceSessionExcept;
        case PlayOutcome::NoStage: return PlayResult::NullReferenceStageExcept;
        case PlayOutcome::NoResult: return PlayResult::NullReferenceResultExcept;
        case PlayOutcome::Locked:
            // Tested for each enum at compile time. The branch not taken is discarded, so an enum
            // with only LockedPattern, such as CollectionGame's, still compiles.
            if constexpr (requires { PlayResult::LockedTour; }) {
                return PlayResult::LockedTour;
            } else {
                return PlayResult::LockedPattern;
            }
        case PlayOutcome::NotLeagueMusic:
            // An enum without this name, such as CollectionGame's, reaches the break and gets
            // Except.
            if constexpr (requires { PlayResult::NotLeagueMusic; }) return PlayResult::NotLeagueMusic;
            break;
        case PlayOutcome::Except: break;
    }
    return PlayResult::Except;
}

// PlayResult is deduced from the callback's type, so callers need not name it. The callback is
// moved into the result, which can then be kept until a reply arrives.
template <class PlayResult>
Engine::Delegate<void(PlayOutcome)> AsOutcomeCallback(Engine::Delegate<void(PlayResult)> callback) {
    return [callback = std::move(callback)](PlayOutcome outcome) { callback(ToPlayResult<PlayResult>(outcome)); };
}

}  // namespace Program::Model::Service::Content

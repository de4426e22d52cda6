#pragma once

#include <vector>

#include "account/store/store.h"
#include "content/session/game_items.h"
#include "controllers/busy.h"
#include "core/domain/analytics_types.h"
#include "core/errors/except_handler.h"

namespace Program::Model::Service::Content {
class MusicPattern;
}

/// The steps that the screens of the tour, the collection and the league take in the same way.
namespace Program::Presents::Helper::ModeSteps {

using Model::Service::Content::Store;

/// Lifts the black that a play leaves behind, if it is there.
void Uncover();

/// Before a screen's first page: asks for the gift if it is due, and then goes on.
void CheckWelcomeGift(const Engine::Action& next);
/// Asks for the gift and shows it. `done` also runs when the server has none to give. A failure offers a retry.
void RequestWelcomeGift(Engine::Action done = {});

/// Puts the product's item into the play slot of the detail page's button, or empties that slot.
void ChooseItem(int buttonIndex, const Engine::Shared<Store::GameItemProduct>& product, bool use);
/// In the order of their slots.
Model::Service::Content::GameItems ChosenItems();

/// Answers a play that the player cannot pay for: with the way to the shop, or, for tickets, with the welcome gift if
/// that is still to be had.
void RefusePlay(Store::PaymentType lacking);

/// Before a session is bought, so that no ticket pays for a play that cannot start: whether the chart and the music of
/// each pattern open. When one does not, its files are removed, and the player is told so and that the game restarts
/// to fetch them again.
bool ContentOpens(const std::vector<Engine::Shared<Model::Service::Content::MusicPattern>>& patterns);

/// Once a session has started: fades out, waits for the pictures of the stage's composers, reports `entered`, and opens
/// the play. It stops if the present that is open now closes meanwhile.
void HandOverToPlay(Model::Domain::Type::Analytics::ViewedContentType entered);

/// Shows the indicator, and gives the callback for a session's Start that ends it: it hands over to the play, refuses
/// it, or offers to `retry`.
template <class Result>
auto AwaitStart(Model::Domain::Type::Analytics::ViewedContentType entered, Engine::Action retry) {
    return [entered, retry, endBusy = BeginBusy()](Result result) {
        endBusy();
        switch (result) {
            case Result::Ok: HandOverToPlay(entered); break;
            case Result::NotEnoughTicket: RefusePlay(Store::PaymentType::Ticket); break;
            case Result::NotEnoughGameMoney: RefusePlay(Store::PaymentType::GameMoney); break;
            case Result::NotEnoughCash: RefusePlay(Store::PaymentType::InAppCash); break;
            default: Model::Service::Implement::ExceptHandler::NetworkExcept(Engine::EnumName(result), retry);
        }
    };
}

}  // namespace Program::Presents::Helper::ModeSteps

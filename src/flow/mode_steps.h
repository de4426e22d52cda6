#pragma once

#include "account/store/store.h"
#include "content/session/game_items.h"
#include "core/domain/analytics_types.h"

/// The steps that the screens of the tour, the collection and the league take in the same way.
namespace Program::Presents::Helper::ModeSteps {

using Model::Service::Content::Store;

/// Whether a screen should ask for the gift before its first page.
bool IsWelcomeGiftDue();
/// Asks for the gift and shows it. `done` also runs when the server has none to give. A failure offers a retry.
void RequestWelcomeGift(Engine::Action done = {});

/// Puts the product's item into the play slot of the detail page's button, or empties that slot.
void ChooseItem(int buttonIndex, const Engine::Shared<Store::GameItemProduct>& product, bool use);
/// In the order of their slots.
Model::Service::Content::GameItems ChosenItems();

/// Answers a play that the player cannot pay for: with the way to the shop, or, for tickets, with the welcome gift if
/// that is still to be had.
void RefusePlay(Store::PaymentType lacking);

/// Once a session has started: fades out, waits for the pictures of the stage's composers, reports `entered`, and opens
/// the play. It stops if the present that is open now closes meanwhile.
void HandOverToPlay(Model::Domain::Type::Analytics::ViewedContentType entered);

}  // namespace Program::Presents::Helper::ModeSteps

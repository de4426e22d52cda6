/*
 * Implements the analytics provider with empty bodies, so that a test can derive from it and
 * override just the events it checks. `override` on each method makes the compiler refuse a
 * signature that no longer matches the provider's.
 */
#pragma once

#include "core/analytics/analytics_provider.h"

namespace Testing {

/// An analytics service that ignores every event. Override those that the test wants to hear of.
struct SilentProvider : Program::Model::Service::Implement::Analyst::Provider {
    using Text = const std::string&;

    void AcceptTerms() override {}
    void CompletedRegistration(Text) override {}
    // A derived struct that overrides one of these two overloads hides the other when called on
    // its own type; calls through Provider still reach both.
    void CompletedRegistration(Text, Text) override {}
    void CompletedLogin(Text, int64_t) override {}
    void CompletedTutorial() override {}
    void ItemInitiatedCheckout(Text, Text, int, Text, double) override {}
    void ItemCheckout(Text, Text, int, Text, double, bool) override {}
    void ItemPurchased(Text, Text, int, Text, double) override {}
    void ItemPurchasedIAP(Text, Text, int, double, Text, Text) override {}
    void GainCredits(Text, int, Text, Text) override {}
    void SpentCredits(Text, Text, int, Text, Text) override {}
    void Level(Text, Text, int, std::optional<int>) override {}
    void Equip(Text, Text, Text) override {}
    void TryGame(const PlayTexts&, bool) override {}
    void PlayGame(const PlayTexts&) override {}
    void ClearGame(const PlayTexts&, int, int, int64_t, Text) override {}
    void FailGame(const PlayTexts&, Text) override {}
    void SuspendGame(const PlayTexts&) override {}
    void ResumeGame(const PlayTexts&) override {}
    void ViewedContent(Text) override {}
    void ViewedContentWithAds(Text, Text) override {}
};

}  // namespace Testing

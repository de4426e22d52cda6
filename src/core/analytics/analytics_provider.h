/*
 * Defines the calls through which an analytics service receives events from Analyst. The events
 * are pure virtual, so adding one means extending each service as well as Analyst. Calls arrive
 * from inside Analyst's Report, which catches a std::exception thrown here, though the services
 * later in the list then miss that event. Texts are passed by reference and may be temporaries, so
 * a service that sends them later has to copy them.
 */
#pragma once

#include "core/analytics/analyst.h"

namespace Program::Model::Service::Implement {

/// An analytics service. It gets every event with its names already put into words.
class Analyst::Provider {
public:
    // TextsOf in analyst.cpp fills these by position, so a field that is added or moved here must
    // be added or moved there too.
    struct PlayTexts {
        std::string modeName, pattern, tag, speed, noteVisible, items, piano, pianoLevel, composerStat;
    };

    virtual ~Provider() = default;

    virtual void AcceptTerms() = 0;
    virtual void CompletedRegistration(Text provider) = 0;
    virtual void CompletedRegistration(Text provider, Text previousProvider) = 0;
    virtual void CompletedLogin(Text provider, int64_t userObjectId) = 0;
    virtual void CompletedTutorial() = 0;

    virtual void ItemInitiatedCheckout(Text itemType, Text product, int amount, Text payment, double price) = 0;
    virtual void ItemCheckout(Text itemType, Text product, int amount, Text payment, double price,
                              bool purchasable) = 0;
    virtual void ItemPurchased(Text itemType, Text product, int amount, Text payment, double price) = 0;
    virtual void ItemPurchasedIAP(Text itemType, Text product, int amount, double price, Text currency,
                                  Text transactionId) = 0;
    virtual void GainCredits(Text itemType, int amount, Text source, Text sourceContent) = 0;
    virtual void SpentCredits(Text itemType, Text product, int amount, Text source, Text sourceContent) = 0;

    // An empty previousLevel means that the caller gave none.
    virtual void Level(Text levelType, Text content, int level, std::optional<int> previousLevel) = 0;
    virtual void Equip(Text contentType, Text content, Text previousContent) = 0;

    virtual void TryGame(const PlayTexts& play, bool playable) = 0;
    virtual void PlayGame(const PlayTexts& play) = 0;
    virtual void ClearGame(const PlayTexts& play, int star, int accuracy, int64_t score, Text missionState) = 0;
    virtual void FailGame(const PlayTexts& play, Text failedReason) = 0;
    virtual void SuspendGame(const PlayTexts& play) = 0;
    // Comes at ResumeGameFlush, not at the moment of resuming, and several may follow one another.
    virtual void ResumeGame(const PlayTexts& play) = 0;

    // The content may end in an id, as ViewedContentWithContentId uses this call too.
    virtual void ViewedContent(Text content) = 0;
    virtual void ViewedContentWithAds(Text content, Text adPlatform) = 0;
};

}  // namespace Program::Model::Service::Implement

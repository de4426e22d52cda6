/*
 * Builds a composer's view data without a server or saved game, cycling through piece states,
 * title lengths and awards so that one sample shows the different looks of a list. The template
 * parameters let the same filling serve different composer and music types with these fields.
 */
#pragma once

#include <array>

#include "screens/collection/composer_view_data.h"
#include "support/scenes/cdn_picture.h"

namespace Testing {

/// The nth of some composers, with `pieces` in each category that are golden, open and locked in turn. The second has
/// a long name, and so has every second piece.
template <class Composer, class Music>
Engine::Shared<Composer> SampleComposer(int nth, int pieces) {
    using namespace Program::View::Content::CollectionPlay::ComposerPageUnit;
    constexpr std::array STATES{MusicButton::State::Golden, MusicButton::State::Opened, MusicButton::State::Locked};

    const auto composer = Engine::MakeShared<Composer>();
    // Pictures alternate with odd and even numbers, while the long name belongs to number 1 alone,
    // the second when counting from 0.
    composer->small = CdnPicture(nth % 2 ? "composer/small/bach" : "composer/small/beethoven");
    composer->large = CdnPicture(nth % 2 ? "composer/bach" : "composer/beethoven");
    composer->name = nth == 1 ? "Carl Philipp Emanuel Bach" : "Beethoven";
    composer->ageBegin = 1770;
    composer->ageEnd = 1827;
    composer->era = "Classical";
    composer->statPoint = 12;

    for (uint32_t category = 0; category < CATEGORY_COUNT; ++category) {
        // The list is made even when there are no pieces, so a category is empty rather than null.
        composer->musicViewDatas[category] = Engine::MakeShared<MusicViewDatas>();
        for (int index = 0; index < pieces; ++index) {
            const auto music = Engine::MakeShared<Music>();
            music->title = index % 2 ? "Piano Sonata No. 14 in C sharp minor, first movement" : "Für Elise";
            music->patternType = category;
            // Differs by category: 2 for the first, 6 for the second, 10 for the third.
            music->difficult = 4 * category + 2;
            music->state = STATES[index % 3];
            // Follows the state cycle: golden pieces, at 0, 3, 6, get five stars and the others
            // three.
            music->star = index % 3 == 0 ? 5 : 3;
            music->allcomb = index % 3 == 1 ? MusicButton::AllComboState::None : MusicButton::AllComboState::Tier2;
            composer->musicViewDatas[category]->Add(music);
        }
    }
    return composer;
}

}  // namespace Testing

#pragma once

#include <string_view>

#include "scenes/kit/lists.h"
#include "scenes/kit/music_labels.h"
#include "screens/cards/fading_card.h"
#include "screens/cards/touch_locks.h"
#include "screens/collection/music_list_view.h"

/// What the screens with a paged row of cards are made of.
namespace Kit {

namespace MusicViews = Program::View::Content::CollectionPlay::ComposerPageUnit;

inline constexpr float CARD_SPACING = 32;
inline constexpr Vec2 COMPOSER_CARD_SIZE{928, 392};

/// A PageList of cards that wide, whose neighbours can be dragged but not pressed.
void CardList(Builder node, Common::BasePageListView& view, Common::TouchLocks& locks, float width,
              Engine::Recipe card);
/// The round button "Previous" or "Next", beside a card that wide in the middle of `cards`.
Common::CommonButton& CardArrow(Builder cards, bool isNext, float cardWidth);

/// A screen of composers' cards: the header with the three difficulties, and a body under it.
struct ComposerScreen {
    Builder header;
    Ref<Engine::Button> back;
    Ref<Common::PlayCategoryHolder> categories;
    Builder page;       ///< Holds the rest.
    Builder cards;      ///< As wide as the screen.
    Builder musicMask;  ///< Lies over the cards' pieces, wherever the cards are.
    Builder foot;       ///< As wide as a card, under the cards.
};
ComposerScreen ComposerScreenFrame(Builder screen, std::string_view title);

/// A card's portrait, and the room beside it.
struct ComposerCard {
    Builder face;
    Ref<Common::ComposerInfo> composer;
    Builder head;  ///< A line over the pieces.
    Ref<MusicViews::MusicListView> musics;
};
/// `row` adds a MusicRow to a cell of the list.
ComposerCard ComposerCardFrame(Builder root, Common::FadingCard& card, Color hue, Engine::Recipe row);

/// Makes the cell a row that shows `button`, with `reserved` units kept free at its right. Gives the line under the
/// title, a TextRow that starts with the difficulty.
Builder MusicRow(Builder cell, MusicViews::MusicButton& button, float reserved);

}  // namespace Kit

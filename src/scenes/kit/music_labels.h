#pragma once

#include <string>
#include <vector>

#include "scenes/kit/widgets.h"
#include "screens/labels/achievable_star.h"
#include "screens/labels/bgm_info_label.h"
#include "screens/labels/composer_detail_info.h"
#include "screens/labels/play_category.h"
#include "screens/labels/tour_pack_info.h"

/// The labels of pieces, composers and packs, built and wired.
namespace Kit {

/// "NORMAL 4" in an outlined pill of the difficulty's colour, as wide as its words.
Common::DifficultLabel& DifficultyPill(Builder node);
/// The level alone in a ring of that colour; 40 units unless sized.
Common::DifficultLabelTypeB& DifficultyRing(Builder node);

/// "Star0" and on, each `size` units; the node takes the row's size.
Common::Stars& StarRow(Builder node, float size = 26, int count = 5);
/// Three tiers for such stars: brass, glowing brass and glowing ivory.
Common::AchievableStar& StarTiers(Builder node);

struct Category {
    std::string name;  ///< Of its node.
    std::string text = {};
    Color accent = BRASS;
};

/// A row of Tabs, which the node takes the size of. A locked one is dimmed under a padlock.
Common::PlayCategoryHolder& CategoryTabs(Builder node, const std::vector<Category>& categories, float tabWidth = 128);
/// The first `count` of "Easy", "Normal", "Technical" and "Master", in their colours and with their names.
Common::PlayCategoryHolder& DifficultyTabs(Builder node, int count = 4, float tabWidth = 128);

/// A round picture that shows a plain medallion until it has a sprite; 120 units unless sized.
Engine::Image& Medallion(Builder node);

/// The stat's caption, "Text", before its "Point".
Common::ComposerStatLabel& ComposerStat(Builder node, float along = 0);

// Three ready arrangements. For another, add the ComposerInfo yourself and fill it from the pieces above.

/// The medallion, as high as the node, beside "Composer" over "Title" over "Difficulty"; 560 x 128 unless sized.
Common::ComposerInfo& PieceHeader(Builder node);
/// The medallion over "Composer", "Years" with "Era", and "Stat", all centred; 300 x 320 unless sized.
Common::ComposerInfo& ComposerPortrait(Builder node);
/// That portrait beside the entries "From", "Active" and "Biography"; 820 x 320 unless sized.
Common::ComposerDetailInfo& ComposerProfile(Builder node);

/// A note, then "Composer" and "Title". The whole is its button.
Common::BgmInfoLabel& NowPlaying(Builder node, float along = 0);

/// A square "Cover" of that side, with a badge on an extra pack.
Common::TourPackInfo& PackCover(Builder node, float side = 320);

}  // namespace Kit

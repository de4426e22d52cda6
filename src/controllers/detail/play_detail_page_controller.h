#pragma once

#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Service::Content {
class Composer;
class MusicPattern;
class RankingGroup;
}  // namespace Program::Model::Service::Content

namespace Program::View::Content::TourPlay::TourPlayUnit {
struct TourPageViewData;
}

namespace Program::Presents::Helper {

/// Runs the page on which the player sets a play up: speed, fade, piano and items, beside a short ranking or the
/// league's quests. A mode's screen keeps it open for its whole life, shows it over itself, and starts the play.
class PlayDetailPageController {
public:
    enum class Situation { Tour, Collection, League };

    using Group = Engine::Shared<Model::Service::Content::RankingGroup>;
    using Pattern = Engine::Shared<Model::Service::Content::MusicPattern>;
    using TourPage = Engine::Shared<View::Content::TourPlay::TourPlayUnit::TourPageViewData>;
    using ItemListener = Engine::Delegate<void(int index, bool use)>;

    /// Counted: only the first of several opens loads the page, hidden, and calls back.
    static void Open(Situation situation, Engine::Action onLoaded);
    /// The last one releases the page and drops the listeners.
    static void Close();

    static bool IsOpened();
    static bool IsLoaded();
    static bool IsShown();

    /// Hears of each item button that is ticked or unticked. Without it the buttons do nothing.
    static ItemListener ItemClickListener();
    static void SetItemClickListener(ItemListener listener);
    /// Hears of the play button.
    static Engine::Action NextClickListener();
    static void SetNextClickListener(Engine::Action listener);

    // Each hides the present's view until Hide, and is ignored while the page is not loaded.
    static void ShowTour(Group group, TourPage page, Pattern pattern);
    static void ShowCollection(Group group, Pattern pattern);
    static void ShowLeague(Engine::Shared<Model::Service::Content::Composer> composer);
    /// While the full ranking is up, hides only that.
    static void Hide();
    /// Redraws a page that is shown, with no item chosen.
    static void Refresh();
    static void SetTicketLayout(bool subscribing);
};

}  // namespace Program::Presents::Helper

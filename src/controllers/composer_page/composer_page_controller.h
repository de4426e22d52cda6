#pragma once

#include <optional>

#include "controllers/composer_page/composer_page_helper.h"

namespace Program::View::Content::CollectionPlay {
class ComposerPage;
}

namespace Program::Presents::Helper {

/// Drives the collection's composer page: it fills the page, answers it, previews pieces, and tells its listeners what
/// the player chooses. A piece's index counts its composer's collectable pieces. While it is closed, nothing happens.
class ComposerPageController {
public:
    enum class Situation { Collection };
    enum class MusicState { Available, Locked };

    using Page = View::Content::CollectionPlay::ComposerPage;
    using PatternType = Model::Domain::Type::PatternType;
    using Music = Engine::Shared<Model::Service::Content::Music>;
    using Composer = Engine::Shared<Model::Service::Content::Composer>;

    struct Options {
        Situation situation = Situation::Collection;
        int startComposerIndex = 0;
        int willPlayMusicIndex = -1;                  ///< As for SetActiveComposer.
        std::optional<PatternType> patternType = {};  ///< By default the one that was last selected.
        bool rotation = false;                        ///< Pieces in rotation can be chosen although they are locked.
    };

    struct Listeners {
        Engine::Delegate<void(const Music&, MusicState)> selectListener;
        Engine::Delegate<void(const Music&)> playListener;               ///< A preview starts.
        Engine::Delegate<void(const Composer&)> selectComposerListener;  ///< The cards turn to a composer.
    };

    /// Ends any earlier use. `onLoaded` runs once the composer stat popup has loaded.
    static void Open(const Engine::Shared<Model::Service::Content::MusicStatus>& mstatus,
                     const Engine::Shared<Model::Service::Content::ComposerStatus>& cstatus, Engine::Ref<Page> view,
                     const Options& options, Engine::Action onLoaded);
    /// Closes the composer stat popup once, even when this was never opened.
    static void Close();
    static bool IsOpened() { return static_cast<bool>(GetView()); }
    static Engine::Ref<Page> GetView();
    static Situation GetSituation();
    /// To be set after Open. Close drops them.
    static Listeners& GetListeners();

    /// Turns to the composer and previews that piece; for -1, their last one that is unlocked.
    static void SetActiveComposer(int index, int willPlayMusicIndex, bool animate);
    static void SetCategory(PatternType patternType);
    static void PlayMusic(int index);
    static void SelectMusic(int index, bool rotation);
    static void Refresh();

    /// The first that is playing, or else 0.
    static int GetSelectedMusicIndex(const ComposerPageHelper::Unit::MusicViewDatas& musicViewDatas);
    /// Works out the piece's state in each category anew; it shows at the next Refresh.
    static void UpdateMusicViewData(const Model::Service::Content::MusicStatus& mstatus, const Music& music,
                                    bool rotation, bool useStateGolden);

private:
    static void BindEvents(bool rotation);
    static void OnChangeComposerCompleted(int index);
    static void UpdateComposerStat(int64_t userObjectId);
    static void UpdateSpecificComposerStat(ComposerPageHelper::StatArguments args);
    static void UpdateValidMusics(bool subscribing);
};

}  // namespace Program::Presents::Helper

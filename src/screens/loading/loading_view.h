#pragma once

#include <optional>
#include <string>

#include "screens/loading/loading_play_info_label.h"
#include "toolkit/components/ui_cache.h"
#include "views/base/base_view.h"
#include "views/base/scene_singleton.h"

namespace Program::View::Content {
namespace Loading {
class BaseLoadingPage;
class BasicLoadingPage;
class LeagueLoadingPage;
}  // namespace Loading
namespace Ranking {
class LeagueRankingViewDatas;
}
}  // namespace Program::View::Content

namespace Program::View::Common {

/// The full-screen loading screen: it chooses a page, fades in and out, and forwards to the page that was last opened.
/// Without the screen, or before any page, nothing happens and the getters give false or 0.
class LoadingView : public BaseView, public SceneSingleton<LoadingView> {
public:
    enum class PageType { None, Basic, League };
    enum class State { None, Loading };
    enum class FadeType { None, In, Out };

    using PlayInfoLabel = Content::Loading::LoadingPlayInfoLabel;

    // Set by the scene.
    Ref<Engine::GroupAlpha> canvasGroup;
    Ext::Quelt3D::UI::UICache animBase;  ///< Its clip pair 0 fades in and pair 1 fades out.
    Ref<PlayInfoLabel> playInfoLabel;
    Ref<Content::Loading::BasicLoadingPage> basicLoadingPage;
    Ref<Content::Loading::LeagueLoadingPage> leagueLoadingPage;

    static void On(PageType pageType, bool isIngame);
    /// Leaves the callback of a running fade pending until the next fade starts.
    static void Off();
    // When there is nothing to fade, these call back at once.
    static void OnWithFade(PageType pageType, bool isIngame, Action doneCallback = {}, bool fast = false);
    static void OffWithFade(Action doneCallback = {}, bool fast = false);
    static bool IsActive();

    static State GetState();
    static void SetState(State state);
    /// From 0 to 1.
    static float Progress();
    static void SetProgress(float progress);
    static bool GaugeVisible();
    static void SetGaugeVisible(bool visible);
    static void SetLoadingTextVisible(bool visible);
    static void SetCopyVisible(bool visible);

    // For the basic page.
    static void SetBodyVisible(bool visible);
    static void ResetLightAnim(bool animate);

    // For the league page.
    static void SetRankingViewDatas(const Shared<Content::Ranking::LeagueRankingViewDatas>& viewDatas);
    static void SetRankingTopLabel(std::string rank, std::string playerAndPrincipals, std::string score);
    static void SetDifficultyLabel(const std::optional<DifficultLabel::Data>& data, int speed,
                                   PlayInfoLabel::NoteVisibleOption visible, PlayInfoLabel::SequencerType seqType,
                                   bool isMaster, std::string_view composerName, std::string_view musicName);

    Ref<Content::Loading::BaseLoadingPage> CurrentLoadingPage() const;
    /// Chooses a page without turning it on.
    void SetPageType(PageType pageType, bool isIngame);

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    /// The current page, if it is a T.
    template <class T = Content::Loading::BaseLoadingPage>
    static Ref<T> Page();

    void ChoosePage(PageType pageType, bool showsPlayInfo);
    void OpenPage(PageType pageType, bool isIngame);
    void ShowAtOnce(bool shown);
    void StartFade(FadeType fade, Action doneCallback, bool fast);

    PageType pageType_ = PageType::None;
    State state_ = State::None;
    FadeType fade_ = FadeType::None;
    Action callback_;
};

}  // namespace Program::View::Common

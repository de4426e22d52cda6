#pragma once

#include <array>
#include <optional>

#include "core/domain/play_types.h"
#include "core/present/contents_present.h"
#include "screens/tour/tour_play_view.h"

namespace Program::Model::Service::Content {
class Tour;
class TourList;
class TourPackage;
}  // namespace Program::Model::Service::Content

namespace Program::Presents {

/// The screen of one tour pack: its stages at the four difficulties, the detail page of one, and the start of its play.
class TourPlay : public Core::ContentsPresent<View::Content::TourPlayView> {
public:
    enum class State { CheckWelcomeGift, LoadRankingPage, LoadMainPage, MainPage, DetailPage, GameStart };
    enum class Category { Easy, Normal, Technical, Master, MaxNum };

    /// The open argument, which is required, and boxed by value.
    struct OpenOptions {
        int64_t packId = 0;
        std::optional<Category> selectedCategory = {};  ///< By default the difficulty that was last selected.
        std::optional<int64_t> gotoDetailPageTourCode = {};
        std::optional<int64_t> lastTourCode = {};  ///< The stage to put in focus.
    };

    // A value without a counterpart gives Easy.
    static Category ToCategory(Model::Domain::Type::PatternType type);
    static Model::Domain::Type::PatternType ToPatternType(Category category);

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnBack() override;

private:
    using Tour = Model::Service::Content::Tour;
    using PageDatas = Engine::Shared<Program::View::Content::TourPlay::TourPlayUnit::TourPageViewDatas>;

    void SetUpView();
    void BindViewEvents();
    void OpenControllers();

    void SetStateCheckWelcomeGift();
    void SetStateLoadRankingPage(Engine::Action next);
    void SetStateLoadMainPage();
    void SetStateMainPage();
    void SetStateDetailPage();
    void SetStateGameStart();

    void OpenFirstPage();
    void Reveal();
    bool SelectByCode(std::optional<int64_t> tourCode);
    void SetCategory(Category category);
    void SetFocus(int index);
    void OnChangeStageCompleted(int index);
    void OnSelectStage(int index);
    /// Nothing for an index without a stage, or a stage without its music.
    void ShowComposerStat(int index);
    void OnClickItem(int index, bool use);
    void UpdateStarCount();

    void OnSubscribing(bool subscribing);
    void OnPurchased(std::string category);
    void UpdateTours();

    /// Builds a category's page data if there is none or `force` is set.
    void ResetTargetViewDatas(Category category, bool force, std::optional<int> focus);
    /// Null until it is built.
    PageDatas GetViewDatas(Category category) const;
    Model::Service::Content::TourList& Stages() const;
    Engine::Shared<Tour> SelectedStage() const;

    Category category_ = Category::Easy;
    Engine::Shared<Model::Service::Content::TourPackage> package_;
    std::array<PageDatas, static_cast<size_t>(Category::MaxNum)> viewDatas_;
    OpenOptions openOptions_;
    bool composerStatLoaded_ = false;
    bool detailPageLoaded_ = false;
    bool isRevealed_ = false;  ///< The count of Present::Hide that the opening took has been given back.
};

}  // namespace Program::Presents

#pragma once

#include "account/store/store.h"
#include "controllers/detail/play_detail_page_controller.h"
#include "screens/detail/play_detail_page_popup.h"

namespace Program::Model::Service::Content {
class RankingMyRank;
class TourPackage;
}  // namespace Program::Model::Service::Content

namespace Program::Presents::Helper {

/// The detail page from its controller's first Open to its last Close. Whatever it has asked for ends with it.
/// The source is split as the sections below are.
class DetailPage : public Engine::Tracked {
public:
    using Controller = PlayDetailPageController;
    using Situation = Controller::Situation;
    using Group = Controller::Group;
    using PagePopup = View::Pop::Content::PlayDetailPagePopup;

    /// What the screen wants played. Only a tour has a page.
    struct Choice {
        Controller::Pattern pattern = {};
        Engine::Shared<Model::Service::Content::TourPackage> package = {};  ///< Null for a piece of no pack.
        Controller::TourPage tourPage = {};
        Group totalRanking = {}, musicRanking = {};  ///< The short ones. The other is loaded when it is asked for.
    };

    explicit DetailPage(Situation situation) : situation_(situation) {}

    // The page (detail_page.cpp).

    void Load(Engine::Action onLoaded);
    void Release();
    bool IsLoaded() const { return static_cast<bool>(pop_); }
    bool IsShown() const { return isShown_; }

    void Show(Choice choice);
    void Hide();
    void Refresh();
    void SetTicketLayout(bool subscribing);

private:
    using Store = Model::Service::Content::Store;
    using OnGroup = Engine::Delegate<void(const Group&)>;

    void MakeParams();
    void BindEvents();
    bool OnClick(View::Pop::Popup& popup, const Engine::Ref<Engine::Node>& clicked);
    void OnClickItem(int index);
    void SetAllItemClear();
    void UpdateYourPianoSkin();
    void FillSubject();
    void FillItems();
    void FillQuests();
    void FillPiano();
    void OfferItem(const Engine::Shared<Store::GameItemProduct>& product);

    // Its rankings (detail_page_rankings.cpp).

    void BindRankingEvents();
    void FillRanking();
    void SelectRanking(Situation type);
    void UpdateShortRanking(const Group& group);
    Group& ShortGroup(Situation type) { return type == Situation::Tour ? choice_.totalRanking : choice_.musicRanking; }
    void LoadShortRanking(Situation type);
    void ShowFullRanking(const Group& group);
    void LoadGroup(Situation type, bool full, OnGroup onLoaded);
    void OnRankingEnded(const Engine::Shared<Model::Service::Content::RankingMyRank>& myRank, const Group& cachedGroup,
                        bool isShownMyRank);

    Situation situation_;
    Engine::Ref<PagePopup> pop_;
    Engine::Shared<PagePopup::Params> popParam_;
    bool isShown_ = false;
    Choice choice_;
    Situation selectedRankingType_ = Situation::Tour;  ///< Tour for the pack's ranking, Collection for the piece's.
};

}  // namespace Program::Presents::Helper

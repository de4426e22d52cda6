/*
 * Downloads the pictures of the announcements still to be shown, then presents them as the pages
 * of one popup. Control runs from ShowPopupNews through the finished download to OpenPages, and
 * BindPages then gives the popup its reactions to Next and to links. An announcement is recorded
 * as shown when the player acts on its page, not when the page appears. `done` is called at once
 * if there is no news, and otherwise from the popup's result callback.
 */
#include "flow/lobby/popup_news_flow.h"

#include "account/news/popup_news.h"
#include "account/profile/information.h"
#include "controllers/busy.h"
#include "controllers/deep_links/uri_handler.h"
#include "net/cdn/www_data.h"
#include "net/cdn/www_handle.h"
#include "net/cdn/www_managed_ui.h"
#include "net/contents/asset.h"
#include "net/status/net_time.h"
#include "screens/news/linkable_image_list_popup.h"
#include "screens/top_bar/account_label.h"
#include "screens/top_bar/top_view.h"

namespace Program::Presents {

using namespace Model::Service;
using namespace Model::Service::Content;
using Engine::Action;
using Engine::Ref;
using Engine::Shared;
using Engine::Value;
using Ext::Async::CancellableSignal;
using Ext::Quelt3D::Cdn::WWWFile;
using View::Pop::Popup;
using NewsPopup = View::Pop::Content::LinkableImageListPopup;

namespace {

constexpr float INDICATOR_DELAY = 0.75f;

Shared<Engine::Sprite> ToSprite(const Shared<WWWFile::Handle>& load) {
    // A picture that failed to load gives null, and its page is still made, so the announcement
    // and its link are not lost.
    if (!load || !load->Valid() || !load->Value()->Succeed()) return nullptr;
    return Ext::Quelt3D::Cdn::UI::WWWManagedUI::CutSprite(load->Value()->Texture());
}

/// Null for a page without news.
Shared<PopupNews> MarkShown(const Value& page) {
    const auto news = PopupNews::GetValidNewsAtIndex(page.As<int>());
    // One code is kept for the account, so each page acted on replaces the code of the page
    // before.
    if (news) Account::GetInfo()->SetLastShownPopupNewsCode(news->Code());
    return news;
}

void BindPages(const Ref<NewsPopup>& popup) {
    popup->BindEvent(NewsPopup::Event::Next, [popup](int, const Value& page) {
        // With three pages, the first two clicks move on and the third closes the popup. A page
        // whose news is no longer found does not react.
        if (MarkShown(page)) popup->IsLast() ? popup->Release() : popup->Next();
    });
    popup->BindEvent(NewsPopup::Event::Link, [popup](int, const Value& page) {
        // Marked before the link is followed, because the popup may be gone by the time the link
        // answers.
        const auto news = MarkShown(page);
        if (!news) return;

        // A link that leads to another screen has taken the popup away by the time it answers.
        Implement::UriHandler::Execute(news->Link(), [popup](const Implement::UriHandler::Result&) {
            if (popup && popup->IsOpened()) popup->Release();
        });
    });
}

void OpenPages(const PopupNews::List& news, const Asset::LoadResults& pictures, const Action& done) {
    const auto params = Engine::MakeShared<NewsPopup::Params>();
    params->hideScene = true;
    for (size_t page = 0; page < news.size(); ++page) {
        // Relies on the results standing in the order of the requests, one for each announcement.
        params->imageDatas.push_back({ToSprite(pictures[page]), news[page]->HasLink()});
    }

    // The back key does what the cross does, or the news would count as unseen.
    params->onBackOverrideExternal = [](Popup& popup) {
        // Casting to a reference throws std::bad_cast for another kind of popup, so these params
        // suit only the one opened below.
        auto& pages = dynamic_cast<NewsPopup&>(popup);
        pages.OnClickNext(pages.Index());
    };

    const auto popup = Popup::Open("Content/LinkableImageListPopup", params, [done](const Shared<Popup::Result>&) {
        if (const auto label = View::Common::TopView::GetAccountLabel()) label->UpdateAlignment();
        done();
    });
    if (popup) BindPages(popup.As<NewsPopup>());
}

}  // namespace

void ShowPopupNews(Shared<CancellableSignal> signal, Action done) {
    const PopupNews::List news = PopupNews::ExtractValidNewsies(NetTime::Time());
    if (news.empty()) {
        done();
        return;
    }

    std::vector<Asset::LoadRequest> requests;
    for (const auto& item : news) requests.push_back({item->ImagePath(), WWWFile::ResourceType::Texture, {}});

    const Action endBusy = Helper::BeginBusy(INDICATOR_DELAY);
    // The lambda holds copies of the news, the signal and `done`, since this function may have
    // returned before the pictures arrive.
    Asset::LoadBundle(requests, [=](const Asset::LoadResults& pictures) {
        // Ends the indicator before looking at the signal, so that it also goes away after a
        // cancellation.
        endBusy();
        if (!CancellableSignal::IsCancelled(signal)) OpenPages(news, pictures, done);
    });
}

}  // namespace Program::Presents

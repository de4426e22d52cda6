/*
 * Loads the popup announcements and keeps the list last extracted, so that the lobby can walk
 * through it by index while the conditions for showing them change.
 */
#include "account/news/popup_news.h"

#include "account/profile/account.h"
#include "core/storage/app_storage.h"
#include "foundation/models/model.h"

namespace Program::Model::Service::Content {

using Domain::Asset::PopupNewsData;
using Engine::Shared;

class PopupNews::_Singleton final : public ISingleton {
public:
    Catalogue items;
    // Filled only by ExtractValidNewsies; it is empty before that.
    List validNewsies;

    void OpenSingleton() override { items.Open(MVC::Model<int64_t, PopupNewsData>::Values().ToVector(), "POPUP_NEWS"); }
    void CloseSingleton() override { items.Close(); }
};

Shared<Core::ISingleton> PopupNews::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

const PopupNews::Catalogue& PopupNews::Items() {
    return Singleton().items;
}

std::string PopupNews::Dirname() {
    return Core::AppStorage::SetDirname("res/popNews/", true);
}

PopupNews::List PopupNews::ExtractValidNewsies(Engine::DateTime time) {
    // Stores the list and returns a copy. QueryValidCount does not touch the stored one.
    return Singleton().validNewsies = Items().ValidAt(time);
}

Shared<PopupNews> PopupNews::GetValidNewsAtIndex(int index) {
    return Ext::Collection::ArrayExtension::GetAtSafe(Singleton().validNewsies, index);
}

bool PopupNews::IsValid(Engine::DateTime time) const {
    // With 7 as the last code shown, 7 is out and 8 passes, so a new announcement needs a higher
    // code than those before it.
    return Code() > Account::LastShownPopupNewsCode() && Term().Contains(time);
}

}  // namespace Program::Model::Service::Content

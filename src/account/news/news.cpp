/*
 * Loads the news banners when the service opens and gives the shared list code its catalogue and
 * folders. A banner with a popup also requests that second picture while it is constructed.
 */
#include "account/news/news.h"

#include "core/storage/app_storage.h"
#include "foundation/models/model.h"

namespace Program::Model::Service::Content {

using Domain::Asset::NewsData;
using Engine::Shared;

class News::_Singleton final : public ISingleton {
public:
    Catalogue items;

    void OpenSingleton() override { items.Open(MVC::Model<int64_t, NewsData>::Values().ToVector(), "NEWS"); }
    // Items held elsewhere lose their record here, so Code, Link and IsValid must not be called on
    // them afterwards.
    void CloseSingleton() override { items.Close(); }
};

Shared<Core::ISingleton> News::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

const News::Catalogue& News::Items() {
    return Singleton().items;
}

std::string News::Dirname() {
    return Core::AppStorage::SetDirname("res/news/", false);
}

std::string News::DirnameTemp() {
    return Core::AppStorage::SetDirname("res/news.temp/", true);
}

News::News(Shared<NewsData> row) : NewsItem(row) {
    // The base is built first, so Term and Code can be used.
    if (!row->popupImageUrl.empty())
        popupImagePath_ = AddNewsPicture(Term(), row->popupImageUrl, DirnameTemp(), Code());
}

}  // namespace Program::Model::Service::Content

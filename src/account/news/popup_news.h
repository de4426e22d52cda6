#pragma once

#include "account/news/news_item.h"
#include "net/records/news_data.h"

namespace Program::Model::Service::Content {

/// An announcement that the lobby shows once; and, through its static members, all of them.
class PopupNews : public NewsItem<PopupNews, Domain::Asset::PopupNewsData> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    static std::string Dirname();

    static int QueryValidCount(Engine::DateTime time) { return static_cast<int>(Items().ValidAt(time).size()); }
    /// In the order of their index. GetValidNewsAtIndex reads them until the next extraction.
    static List ExtractValidNewsies(Engine::DateTime time);
    static Engine::Shared<PopupNews> GetValidNewsAtIndex(int index);

    using NewsItem::NewsItem;

    /// Within its term, and later than the last that the player was shown.
    bool IsValid(Engine::DateTime time) const;

private:
    friend NewsItem;
    static const Catalogue& Items();
};

}  // namespace Program::Model::Service::Content

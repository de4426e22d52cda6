#pragma once

#include "account/news/news_item.h"
#include "net/records/news_data.h"

namespace Program::Model::Service::Content {

/// A news banner; and, through its static members, all of them.
class News : public NewsItem<News, Domain::Asset::NewsData> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// The folders of the banners and of their popups.
    static std::string Dirname();
    static std::string DirnameTemp();

    /// In the order of their index.
    static List ExtractValidNewsies(Engine::DateTime time) { return Items().ValidAt(time); }

    explicit News(Engine::Shared<Domain::Asset::NewsData> row);

    int Time() const { return UnsafeRawAccess()->time; }
    bool IsHidden() const { return UnsafeRawAccess()->isHidden; }
    bool IsValid(Engine::DateTime time) const { return !IsHidden() && Term().Contains(time); }

    const NewsPicture& PopupImagePath() const { return popupImagePath_; }
    bool HasPopup() const { return popupImagePath_ != nullptr; }

private:
    friend NewsItem;
    static const Catalogue& Items();

    NewsPicture popupImagePath_;
};

}  // namespace Program::Model::Service::Content

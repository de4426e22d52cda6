/*
 * Turns a picture's address into a local image path and registers it for download, for every kind
 * of announcement.
 */
#include "account/news/news_item.h"

#include "core/storage/app_storage.h"
#include "net/cdn/www_path.h"
#include "net/contents/asset.h"
#include "net/status/net_time.h"

namespace Program::Model::Service::Content {

NewsPicture AddNewsPicture(const Ext::Term& term, const std::string& url, const std::string& dirname, int64_t code) {
    // Checked before anything is registered, so ended announcements cost no download. Callers must
    // expect null.
    if (term.IsOld(NetTime::Time())) return nullptr;

    constexpr bool NO_BUILT_IN = true;
    const NewsPicture path = Ext::Quelt3D::Cdn::WWWFile::Path::From(
        Core::AppStorage::ToImagePath(url, dirname, std::to_string(code), NO_BUILT_IN));
    Asset::AddDownloadPath(path);
    return path;
}

}  // namespace Program::Model::Service::Content

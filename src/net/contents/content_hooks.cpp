/*
 * Connects the application core to the CDN classes and the content pipeline through function
 * pointers and small lambdas, so the core can call them without including their headers.
 * FillContentHooks only stores these; the work is done when the core calls a hook, so it has to
 * run before the first such call.
 */
#include "net/contents/content_hooks.h"

#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "core/app/built_in_sheets.h"
#include "core/errors/except_handler.h"
#include "core/storage/app_storage.h"
#include "core/versions/versions.h"
#include "net/cdn/www_managed.h"
#include "net/cdn/www_multiplexer.h"
#include "net/contents/contents_manager.h"
#include "net/records/locale_data.h"

using namespace Ext::Quelt3D::Cdn;

namespace Program::Model::Service {
namespace {

using namespace Implement;

void ConfigureFileCache(const FileCacheSettings& settings) {
    WWWFile::MemoryCapacity = settings.memoryCapacity;
    WWWFile::Capacity = settings.capacity;
    WWWFile::SetOnValidChecker(settings.onValidChecker);
}

void OpenMultiplexer(const DownloaderSettings& settings) {
    WWWMultiplexer::Open();

    // This is a reference to the multiplexer's own settings, so the assignments below take effect
    // on it directly.
    WWWMultiplexer::Settings& downloader = WWWMultiplexer::ZARN();
    downloader.sslLevel = settings.sslLevel;
    downloader.maxConnection = settings.maxConnection;
    downloader.bufferCount = settings.bufferCount;
    downloader.timeoutConnMs = settings.timeoutConnMs;
    downloader.timeoutCheckTime = settings.timeoutCheckTime;
    downloader.timeoutBytePerSec = settings.timeoutBytePerSec;
    downloader.onCheckHeader = settings.onCheckHeader;
}

void LoadLocaleSheet() {
    // DoParseLocale opens the locale registry itself if it is closed, so this can run before any
    // sheet has been downloaded.
    LoadBuiltInAssetsCustom<Domain::Asset::LocaleData>(LOCALE_SHEET, BUILT_IN_LOCALE_TAG,
                                                       &ContentsManager::DoParseLocale);
}

}  // namespace

void FillContentHooks() {
    // The whole struct is assigned, so a cdn hook that was set earlier is replaced, and a member
    // not named here goes back to its default.
    AppHooks::Get().cdn = {
        .configureFileCache = &ConfigureFileCache,
        .updateFileCache = &WWWFile::Update,
        .terminateFileCache = &WWWFile::Terminate,
        .clearManagedLoads = &WWWManaged::Clear,
        .openMultiplexer = &OpenMultiplexer,
        .closeMultiplexer = &WWWMultiplexer::Close,
    };
    AppHooks::Get().asset = {.open = &Asset::Open, .close = &Asset::Close};

    // BuiltInVersion is a variable, so a lambda has to stand in for the setter function that the
    // hook expects.
    Core::Versions::GetHooks().setBuiltInVersion = [](int version) { WWWFile::BuiltInVersion = version; };
    Core::AppStorage::GetHooks().isBuiltInVersion = &WWWFile::IsBuiltInVersion;
    AppImpl::GetHooks().forceBuiltInFiles = [] { WWWFile::SetMode(WWWFile::Mode::ForceBuiltIn); };
    AppImpl::GetHooks().loadLocaleSheet = &LoadLocaleSheet;
    ExceptHandler::GetHooks().checkAssetUpdate = &Asset::CheckAssetUpdate;
}

}  // namespace Program::Model::Service

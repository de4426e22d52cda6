/*
 * Loads the content sheets named by a SheetMap, opens the registered services over them, and
 * builds the locale tables. OpenSheetTask matches the map against the sheets this build knows and
 * hands each load to a shared waiter; SheetLoads then judges every result and either parses it,
 * fetches it again or fails the run. All tasks report through a SubTaskHandle, whose error and
 * cancelled states end the remaining work. The service tasks come after the sheets, since services
 * read the registries that the sheets fill.
 */
#include "net/contents/contents_manager.h"

#include "core/app/built_in_sheets.h"
#include "core/versions/versions.h"
#include "foundation/models/model.h"
#include "net/cdn/www_handle.h"
#include "net/cdn/www_multiplexer.h"
#include "net/contents/pipeline_step.h"
#include "net/contents/sheet_info.h"
#include "net/contents/sub_task_handle.h"
#include "net/records/locale_data.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"
#include "platform/runtime/utf8.h"

using namespace Engine;
using namespace Ext::Quelt3D::Cdn;

namespace Program::Model::Service::Implement {
namespace {

using Domain::Asset::LocaleData;
using Domain::Asset::LocaleTableData;
using SubTaskHandle = Asset::SubTaskHandle;

constexpr uint32_t SHEET_OPTIONS = WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE |
                                   WWWFile::OPTION_WAIT_FOR_START | WWWFile::OPTION_PROGRESS |
                                   WWWFile::OPTION_AUTO_DELETE | WWWFile::OPTION_NO_BUILTIN;

/// The loads of one run of the sheet task.
struct SheetLoads {
    Shared<SubTaskHandle> handle;
    std::weak_ptr<WWWFileWaiter> waiter;  ///< Weak, since it holds the callbacks that hold this.

    bool IsOver() const { return handle->IsError() || handle->IsCancelled(); }

    template <class E>
    void Fail(const E& error) const {
        // The handle is marked first: IsOver is then true, and callbacks that still arrive while
        // the loads are being cancelled return at once.
        handle->SetFailed(std::make_exception_ptr(error));
        if (const auto pending = waiter.lock()) pending->Cancel();
        WWWMultiplexer::Stop();
    }

    void OnResult(const SheetInfo& info, const WWWFile::Data& file) const {
        if (IsOver()) return;
        if (!file.Succeed()) return Fail(Error(Pipeline::Failure::Of(file).detail));

        // Missing bytes fail the whole run, while bytes that do not parse cost only the one sheet.
        if (!file.Bytes()) {
            Pipeline::Discard(*file.GetPath());
            Fail(NullError("CONTENTS:OPEN_SHEET_POST:BYTES_IS_NULL"));
        } else if (!info.ParseJson(file.Utf8())) {
            Pipeline::Discard(*file.GetPath());

            // A copy that was damaged on the disk is replaced at once. The server's own would only fail again.
            const bool wasCached = file.EffectiveUri().empty();
            // Discard has removed the copy, so the repeated load has to go to the server. Its
            // result then has an effective address, and a second parse error is not retried: a
            // sheet is fetched again once at most.
            if (const auto pending = waiter.lock(); pending && wasCached) pending->Add(Load(info));
        }
    }

    Shared<WWWFile::Handle> Load(const SheetInfo& info) const {
        const auto path = MakeShared<WWWFile::Path>(info.sheet.uri, info.filename, info.sheet.versionString,
                                                    /*shareFile=*/true, /*noBuiltIn=*/true);
        // The loads and the sheet's info are copied into the callback, which may run after the
        // loop in OpenSheetTask has moved on to other sheets.
        return WWWFile::Load(WWWFile::ResourceType::Bytes, info.sheet.uri, path, SHEET_OPTIONS, WWWFile::ORDER::Default,
                             [*this, info](const Shared<WWWFile::Handle>& load) { OnResult(info, *load->Value()); });
    }
};

// The parameters are taken by value because the routine outlives the call that creates it;
// references could dangle after the first suspension.
Routine OpenService(Shared<SubTaskHandle> handle, Action open) {
    if (handle->IsCancelled()) co_return;

    try {
        open();
    } catch (const Asset::ClientUpdatedException&) {
        // This one is passed on without a warning in the log; other errors are logged as well.
        handle->SetFailed(std::current_exception());
    } catch (const std::exception& error) {
        Log::Warning(Format("CONTENTS:WARN:OPEN_SERVICE_EXCEPT:{0}", error));
        handle->SetFailed(std::current_exception());
    }
    if (handle->IsError()) co_return;

    // The frame passed here spreads the services out, one to a frame. The run may be cancelled
    // during it, hence the second check before Complete.
    co_yield NextFrame{};
    if (!handle->IsCancelled()) handle->Complete();
}

/// The texts that ship with this build, when `tag` is the language they are written in.
std::vector<Shared<LocaleData>> BuiltInTexts(const std::string& tag) {
    if (tag != BUILT_IN_LOCALE_TAG) return {};
    try {
        return ParseJson<std::vector<Shared<LocaleData>>>(LOCALE_SHEET.ReadBuiltInText());
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        // Without the built-in rows, the locale table is made of the given records alone.
        return {};
    }
}

std::string OrLowered(std::string lowerName, std::string_view name) {
    // A lower-case name that was given is kept as it is; otherwise Items gives items.
    return lowerName.empty() ? Utf8::ToLower(name) : std::move(lowerName);
}

}  // namespace

class ContentsManager::_Singleton : public ISingleton {
public:
    void CloseSingleton() override {
        // It is a content singleton itself, and is closing already.
        Core::ContentsSingletonDisposer::Remove<ContentsManager>();
        Core::ContentsSingletonDisposer::Run();
    }
};

Shared<Core::ISingleton> ContentsManager::NewSingleton() {
    return MakeShared<_Singleton>();
}

// The order matters here. The base class is built first and copies both names into the message
// before they are moved from, and name_ is declared before lowerName_, so it is ready when the
// lowered name is derived from it.
ContentsManager::SheetNotFoundException::SheetNotFoundException(std::string name, std::string lowerName,
                                                                std::string_view message)
    : Error(Format("NAME:{0}, LOWER:{1}, MSG:{2}", name, OrLowered(lowerName, name), message)),
      name_(std::move(name)),
      lowerName_(OrLowered(std::move(lowerName), name_)) {}

ContentsManager::Hooks& ContentsManager::GetHooks() {
    static Hooks hooks;
    return hooks;
}

Routine ContentsManager::OpenSheetTask(Shared<SubTaskHandle> handle) {
    // Throws std::bad_any_cast if inData holds anything but a SheetMap. The reference points into
    // the handle, so inData must not be replaced while this task runs.
    const auto& sheets = std::any_cast<const SheetMap&>(handle->inData);
    const auto waiter = MakeShared<WWWFileWaiter>();
    const SheetLoads loads{handle, waiter};

    for (SheetInfo& info : CreateSheetInfos()) {
        // The search uses the lower-case name, so a map entry spelled with capitals is not found
        // and its sheet is skipped.
        const auto found = sheets.find(info.sheetnameLower);
        if (found == sheets.end()) continue;
        info.sheet = found->second;

        if (!WWWFile::ExistsFile(info.filename, info.sheet.versionString)) {
            // A sheet whose version is not on the disk marks the download as needed, then waits
            // frame by frame until Asset no longer holds it back or the run is over. Sheets
            // already on the disk pass without waiting.
            Asset::MarkAsShouldDownload();
            while (!loads.IsOver() && Asset::IsNeedDoDownload()) co_yield NextFrame{};
        }
        if (loads.IsOver()) co_return;
        waiter->Add(loads.Load(info));
    }

    waiter->SetOnProgress({handle, &SubTaskHandle::SetProgress});
    // The inner routine is stepped by hand, one step to a frame, so this task ends only when all
    // loads are done or cancelled.
    for (Routine wait = Pipeline::AwaitLoads(waiter, handle->signal); wait.Step();) co_yield NextFrame{};
}

std::vector<Routine> ContentsManager::OpenServiceTasks(const Shared<SubTaskHandle>& handle) {
    std::vector<Routine> tasks;
    for (const Action& open : GetHooks().services) tasks.push_back(OpenService(handle, open));
    return tasks;
}

void ContentsManager::CheckMinimumVersion(const std::string& minimum) {
    const std::string& current = Core::Versions::Version();
    if (Core::Versions::CompareVersion(current, minimum) > 0) throw Asset::ClientUpdatedException(current, minimum);
}

void ContentsManager::DoParseLocale(const std::string& tag, const std::vector<Shared<LocaleData>>& records) {
    using Tables = MVC::Model<std::string, LocaleTableData>;
    // Opened only once, so that the tables of other languages stay when one more is added.
    if (!Tables::IsOpened()) Tables::Open(&GetAssetCode<std::string, LocaleTableData>);

    // A sheet that was cached or served for older content lacks the texts that this build added, and those must not
    // read blank; so its rows go over the ones that ship with the game.
    const std::vector<Shared<LocaleData>> builtIn = BuiltInTexts(tag);
    const auto table = MakeShared<LocaleTableData>();
    table->code = tag;
    table->values.reserve(builtIn.size() + records.size());
    // Later rows overwrite earlier ones, so the order of the two lists decides. With built-in rows
    // a and b and records b and c, the table has a from the build, and b and c from the records.
    for (const auto* rows : {&builtIn, &records}) {
        for (const Shared<LocaleData>& record : *rows) {
            if (record) table->values[record->code] = record;
        }
    }

    Tables::Add(table, /*force=*/true);
    // Called after the table was added, so a listener that looks the tag up finds the new texts.
    GetHooks().onLocaleTable(tag);
}

}  // namespace Program::Model::Service::Implement

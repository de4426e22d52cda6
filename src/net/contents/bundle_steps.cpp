/*
 * Asks the CDN for the version numbers of two bundles, then for their JSON maps, and gathers the
 * sheets those maps name in one SheetMap. The two steps share a BundleSet: OpenVersion writes
 * bundleVers, and OpenBundle passes those numbers on with the cache paths. Both create their loads
 * as soon as they are called and return a routine that only waits, so OpenBundle must not be
 * called before OpenVersion's routine has ended.
 */
#include "net/contents/bundle_steps.h"

#include "core/versions/versions.h"
#include "foundation/time/time_extension.h"
#include "net/cdn/www_handle.h"
#include "net/status/manifest.h"
#include "net/status/net_stat.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"
#include "platform/runtime/number_text.h"

using namespace Engine;
using namespace Ext::Quelt3D::Cdn;

namespace Program::Model::Service::Pipeline {
namespace {

constexpr int COMMON_CHANNEL = 0;
// Index i means the same bundle here, in bundles and in bundleVers, so the order must match. Once
// a key is changed, the number stored under the old one is no longer found.
constexpr std::array<std::string_view, BundleSet::COUNT> VERSION_PREFERENCES{"gru9435u98034tih", "sebrihot43q980348"};

constexpr uint32_t OPTIONS = WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE |
                             WWWFile::OPTION_WAIT_FOR_START | WWWFile::OPTION_AUTO_DELETE | WWWFile::OPTION_NO_BUILTIN;

std::string CdnBase() {
    return NetStat::GetManifest().GetCdnBase();
}

/// The time in the query gets past every cache on the way.
std::string AddressOf(const Asset::Bundle& bundle, std::string_view extension) {
    const int64_t now = Ext::TimeExtension::DateTimeToUnixTimeMs(DateTime::UtcNow());
    // With the suffix a/b, the extension .ver and the time 1700000000000, the base is followed by
    // /a/b.ver?t=1700000000000.
    return Format("{0}/{1}{2}?t={3}", CdnBase(), bundle.suffixUri, extension, now);
}

Shared<WWWFileWaiter> MakeWaiter(const StepContext& context) {
    auto waiter = MakeShared<WWWFileWaiter>();
    waiter->SetOnProgress([context](float progress) { context.Report(progress); });
    return waiter;
}

/// Hands what arrives to `read`; a load that fails fails the step.
Shared<WWWFile::Handle> Load(const StepContext& context, const Shared<WWWFile::Path>& path,
                             Delegate<void(const WWWFile::Data&)> read) {
    const auto onResult = [context, read](const Shared<WWWFile::Handle>& handle) {
        const Shared<WWWFile::Data> data = handle->Value();
        // Fail reaches onFailure, which has to cancel the signal, so the check below also keeps
        // the data of a failed load away from read. Data that arrives after the run is over is
        // dropped there too.
        if (!data->Succeed()) context.Fail(Failure::Of(*data));
        if (!context.IsCancelled()) read(*data);
    };
    return WWWFile::Load(WWWFile::ResourceType::Bytes, path->NetworkUri(), path, OPTIONS, WWWFile::ORDER::Foremost,
                         onResult);
}

void ReadVersion(const WWWFile::Data& file, int& version) {
    // Text that cannot be decoded becomes empty and takes the same path as text that is no number.
    const std::string text = file.Ascii().value_or("");
    if (const std::optional<int> number = TryParseNumber<int>(text)) {
        version = *number;
    } else {
        Log::Error(Format("ASSET:EXCEPT:BUNDLE_CHANNEL:TARGET:{0}", text));
    }
}

/// Throws unless the text is an object of integers.
std::vector<Asset::Sheet> ParseMap(const std::string& text, const std::string& channel) {
    const std::string base = Format(Asset::CSTR_SHEET_BASE_URI_FORMAT, CdnBase(), channel);
    const Json map = Json::Parse(text);

    std::vector<Asset::Sheet> sheets;
    for (const auto& [name, value] : map.Members()) {
        const int version = FromJson<int>(value);
        // Version 7 of a sheet named items gets an address that ends in /7/items.json, so each
        // version of a sheet has its own address.
        sheets.push_back({.channel = channel,
                          .name = name,
                          .version = version,
                          .versionString = ToText(version),
                          .uri = Format("{0}/{1}/{2}.json", base, version, name)});
    }
    return sheets;
}

void AddSheet(SheetMap& sheets, const Asset::Sheet& sheet) {
    // try_emplace leaves an existing entry alone, so the sheet that was read first keeps the name
    // and the later one is only logged.
    const auto [kept, isNew] = sheets.try_emplace(sheet.name, sheet);
    if (isNew) return;

    Log::Warning(Format("ASSET:DUPLICATE:SHEET:{0}, ALREADY_CHANNEL:{1}, NEW_CHANNEL:{2}", sheet.name,
                        kept->second.channel, sheet.channel));
}

void ReadMap(const StepContext& context, const WWWFile::Data& file, const std::string& channel, SheetMap& sheets) {
    try {
        // ParseMap returns its whole list before the first sheet is added, so a map with one bad
        // entry adds none of its sheets.
        for (const Asset::Sheet& sheet : ParseMap(file.Utf8().value_or(""), channel)) AddSheet(sheets, sheet);
    } catch (const std::exception&) {
        // The version may be the same in the next run, and a copy left in the cache would then be
        // read and fail again.
        Discard(*file.GetPath());
        context.Fail(Failure::Of(std::current_exception()));
    }
}

}  // namespace

// The cache names differ, so the two maps are kept apart even if the build's channel is the common
// one.
BundleSet::BundleSet() : bundles{{{COMMON_CHANNEL, "comb"}, {Core::Versions::Channel(), "chb"}}} {}

void BundleSet::StoreVersions() const {
    for (size_t i = 0; i < COUNT; ++i) Preferences::SetInt(VERSION_PREFERENCES[i], bundleVers[i]);
}

bool BundleSet::DiffersFromStored() const {
    for (size_t i = 0; i < COUNT; ++i) {
        // One changed bundle is enough; the others need not be compared.
        if (bundleVers[i] != Preferences::GetInt(VERSION_PREFERENCES[i])) return true;
    }
    return false;
}

Routine OpenVersion(StepContext context, Shared<BundleSet> set) {
    const auto waiter = MakeWaiter(context);
    for (size_t i = 0; i < BundleSet::COUNT; ++i) {
        const auto path = MakeShared<WWWFile::Path>(AddressOf(set->bundles[i], ".ver"));
        // The callback shares ownership of the set, so the number it writes to still exists if the
        // load answers late. The index is copied, since the loop moves on.
        waiter->Add(
            Load(context, path, [set, i](const WWWFile::Data& file) { ReadVersion(file, set->bundleVers[i]); }));
    }
    return AwaitLoads(waiter, context.signal);
}

Routine OpenBundle(StepContext context, Shared<BundleSet> set) {
    const auto waiter = MakeWaiter(context);
    for (size_t i = 0; i < BundleSet::COUNT; ++i) {
        const Asset::Bundle& bundle = set->bundles[i];
        // The version is read here, at the time of the call, and goes along as text for the cache
        // to compare.
        const auto path = MakeShared<WWWFile::Path>(AddressOf(bundle, ".json"), bundle.cachePath,
                                                    ToText(set->bundleVers[i]), /*shareFile=*/true, /*noBuiltIn=*/true);
        waiter->Add(Load(context, path, [context, set, channel = bundle.channel](const WWWFile::Data& file) {
            ReadMap(context, file, channel, set->sheets);
        }));
    }
    return AwaitLoads(waiter, context.signal);
}

}  // namespace Program::Model::Service::Pipeline

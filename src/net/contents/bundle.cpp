/*
 * Derives the address and the cache path of a channel's bundle from a channel number, and turns
 * bundles and sheets into indented JSON text. Fields are initialised in the order the header
 * declares them, so channel has to stay declared before suffixUri, which is formatted from it.
 */
#include "net/contents/bundle.h"

#include "core/storage/app_storage.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_value.h"

using namespace Engine;

namespace Program::Model::Service {
namespace {

std::string ChannelName(int channel) {
    switch (channel) {
        case 0: return "common";
        case 1: return "app_store";
        case 2: return "google_play";
        // An unknown number is not rejected; the word goes into suffixUri like a real channel
        // name.
        default: return "undefined";
    }
}

}  // namespace

Asset::Bundle::Bundle(int channelNumber, std::string_view cacheName)
    : channel(ChannelName(channelNumber)),
      suffixUri(Format(CSTR_BUNDLE_BASE_URI_FORMAT, channel)),
      cachePath(Core::AppStorage::FolderDocument().Combine({CSTR_BUNDLE_PATH, cacheName, CSTR_BUNDLE_EXT})) {}

std::string Asset::Bundle::ToString() const {
    const Json record = Json::Object{{"channel", channel}, {"suffixUri", suffixUri}, {"cachePath", cachePath}};
    return record.Dump(JsonLayout::Indented);
}

std::string Asset::Sheet::ToString() const {
    const Json record = Json::Object{
        {"channel", channel}, {"name", name}, {"version", version}, {"versionString", versionString}, {"uri", uri},
    };
    return record.Dump(JsonLayout::Indented);
}

}  // namespace Program::Model::Service

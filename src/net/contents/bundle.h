#pragma once

#include <string>
#include <string_view>

#include "net/contents/asset.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service {

/// The content of one channel: a version number, and a map of its sheets to theirs.
struct Asset::Bundle {
    Bundle(int channelNumber, std::string_view cacheName);

    std::string channel;
    std::string suffixUri;  ///< Below the CDN's base, without an extension.
    std::string cachePath;  ///< Where its map is kept.

    std::string ToString() const;
};

/// A sheet as a bundle's map names it.
struct Asset::Sheet {
    std::string channel;
    std::string name;
    int version = 0;
    std::string versionString;
    std::string uri;

    std::string ToString() const;
};

/// By name.
using SheetMap = Engine::OrderedMap<std::string, Asset::Sheet>;

}  // namespace Program::Model::Service

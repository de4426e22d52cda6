/*
 * Builds manifests that hold a single key and checks how the server list and the maintenance
 * notice are read. Values of the wrong kind must not make a manifest unusable: a bad list lifts
 * the restriction on servers, and a bad notice still means maintenance.
 */
#include "net/status/manifest.h"

#include <gtest/gtest.h>

#include "support/platform/log_capture.h"

using Engine::Json;
using Program::Model::Service::NetManifest;

namespace {

NetManifest With(const std::string& key, const Json& value) {
    NetManifest manifest;
    // SetComplete takes text, so the value is written out and parsed again as a downloaded
    // manifest would be.
    manifest.SetComplete(Json().Set(key, value).Dump());
    return manifest;
}

TEST(ManifestTest, OnlyListedServerNamesAreValidUnlessNoneIsListed) {
    const NetManifest listed = With("cdns", Json::Array{"EdgeA", "", "edgeb"});
    // Names are put in lower case and empty ones dropped. Whole names are compared, so "edge" does
    // not pass for "edgea".
    EXPECT_EQ(listed.GetCdnServers(), (std::vector<std::string>{"edgea", "edgeb"}));
    EXPECT_FALSE(listed.IsInvalidCdnServer("edgeb"));
    EXPECT_TRUE(listed.IsInvalidCdnServer("edge"));

    EXPECT_EQ(With("cdns", "EdgeA").GetCdnServers(), std::vector<std::string>{"edgea"});
    for (const NetManifest& open : {With("cdns", 3), With("cdns", Json::Object()), With("ws", ""), NetManifest()}) {
        EXPECT_FALSE(open.IsInvalidCdnServer("anything"));
    }
}

TEST(ManifestTest, AnyNoticeMeansMaintenance) {
    Testing::LogCapture log;
    EXPECT_FALSE(With("not", "").GetMaintenance());

    // The notice is JSON inside a text: "L" gives the locale id and "P" the arguments.
    const auto full = With("not", R"({"L":1200,"P":[3,"x"]})").GetMaintenance();
    EXPECT_EQ(full->localeId, 1200);
    EXPECT_EQ(full->args, (Json::Array{3, "x"}));

    // The second notice loses its 7 as well, since a bad "P" discards the whole notice.
    for (const char* notice : {R"({"P":null})", R"({"L":7,"P":4})", "back at noon"}) {
        const NetManifest manifest = With("not", notice);
        EXPECT_TRUE(manifest.IsValid());
        EXPECT_EQ(manifest.GetMaintenance()->localeId, -1);
        EXPECT_TRUE(manifest.GetMaintenance()->args.empty());
    }
    // The notice with a null "P" is read without an error; the other two are logged once each.
    EXPECT_EQ(log.Take("NETSTAT:MANIFEST:PARSE_MAIN:ERROR:"), 2);
}

}  // namespace

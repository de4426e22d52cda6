#include "platform/engine/text/font_files.h"

#include <array>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

const std::array<FontRequest, 3> WANTED{{{"Inter", 600}, {"EB Garamond 08", 400, true}, {"Inter", 400}}};

/// A font configuration of its own, holding copies of chosen files in a folder that no system uses.
class FontFiles : public testing::Test {
protected:
    const fs::path scratch = fs::temp_directory_path() / ("velmarto-fonts-" + std::to_string(getpid()));
    // Found as the system keeps them, before the configuration is switched.
    const std::vector<std::optional<FontFile>> system = FindFontFiles(WANTED);

    ~FontFiles() override {
        unsetenv("FONTCONFIG_FILE");
        fs::remove_all(scratch);
    }

    /// From now on, fonts are looked up in a folder that holds `files` alone.
    void Configure(const std::vector<fs::path>& files) {
        fs::remove_all(scratch);
        fs::create_directories(scratch / "fonts");
        for (const fs::path& file : files) fs::copy_file(file, scratch / "fonts" / file.filename());
        std::ofstream(scratch / "fonts.conf")
            << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (scratch / "fonts").string() << "</dir><cachedir>"
            << (scratch / "cache").string() << "</cachedir></fontconfig>\n";
        setenv("FONTCONFIG_FILE", (scratch / "fonts.conf").c_str(), 1);
    }
};

TEST_F(FontFiles, AreFoundWhereverTheConfigurationKeepsThem) {
    ASSERT_TRUE(system[0] && system[1] && system[2]) << "the build needs Inter and EB Garamond";
    EXPECT_NE(system[0]->path, system[2]->path) << "the weight chooses the face";

    Configure({system[0]->path, system[1]->path, system[2]->path});
    const auto found = FindFontFiles(WANTED);
    for (size_t i = 0; i < WANTED.size(); ++i) {
        ASSERT_TRUE(found[i]) << WANTED[i].family;
        EXPECT_EQ(found[i]->path, scratch / "fonts" / system[i]->path.filename());
    }
}

TEST_F(FontFiles, AreNoneWhereTheFamilyIsMissingThoughOthersAreInstalled) {
    ASSERT_TRUE(system[0]);
    Configure({system[0]->path});
    const auto found = FindFontFiles(WANTED);
    EXPECT_TRUE(found[0]);
    EXPECT_FALSE(found[1]) << "never a stand-in from another family";

    Configure({});
    for (const auto& file : FindFontFiles(WANTED)) EXPECT_FALSE(file);
}

}  // namespace

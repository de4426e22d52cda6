#pragma once

#include <string>
#include <vector>

#include "net/cdn/www_file.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Asset {
struct MusicData;
}

namespace Program::Model::Service::Content {

/// The music of the menus: a shuffled sequence of the pieces marked for it, or one piece over and over. It works from
/// the sheet's rows, so that it can play before the catalogue opens, and it never downloads anything.
///
/// Each change of piece publishes "bgm.play" with the MusicTexts.
class BgmManager {
public:
    using Row = Engine::Shared<Domain::Asset::MusicData>;
    using FilePath = Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;

    /// Stops at once, forgets everything, and makes the ordered list of pieces if there is none.
    static void Reset();

    /// Plays the piece's preview or its menu excerpt, and with `solo` repeats it. If it is playing, it just goes on.
    static bool Play(const Row& music, bool solo, bool isPreview);
    /// Leaves a piece that is playing alone.
    static bool PlayRandom(bool solo, bool isPreview);

    /// Fades out, unless forced. False when nothing was playing.
    static bool Stop(bool force);
    static void Pause(bool fade);
    static void Resume(bool fade);

    /// Once a frame: starts the next piece when one has ended.
    static void Update();

    /// Whether the audio is packaged or has been downloaded.
    static bool IsAvailable(const Row& music);
    static bool IsAvailable(const FilePath& path);

    /// "Composer - Title"; empty for no piece.
    static std::string GetMusicText(const Row& music);

    // The current piece.
    static std::string MusicText();
    static std::string ComposerName();
    static std::string MusicTitle();
    /// The composer's name, then the title.
    static std::vector<std::string> MusicTexts();

    static Row MusicData();
    static FilePath AudioPath();
    /// The music player's base folder that holds the file, or -1.
    static int AudioFolderType();
    static std::string AudioName();

    static bool IsPreview();
    static bool IsPlaying();
    /// Whether it is fading out to a stop.
    static bool IsStopWithFO();
    static bool IsSoloMode();

    /// Forgets the current piece without stopping it.
    static void ClearStatus();
};

}  // namespace Program::Model::Service::Content

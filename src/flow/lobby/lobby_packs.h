#pragma once

#include <vector>

#include "content/tour/tour_package.h"
#include "screens/lobby/select_tour/select_tour_page.h"

namespace Program::Presents {

/// Fills the lobby's select page with the tour packs: the playable ones first, and each kind by code.
class LobbyPacks {
public:
    using Package = Engine::Shared<Model::Service::Content::TourPackage>;

    explicit LobbyPacks(View::Content::Lobby::SelectTourPage& page);

    /// Reads the packs again and reloads the page, which stays where it is.
    void ResetSelectTourViewDatas();

    /// The captions, and how many packs are collected.
    void ResetSelectTourLayout();

    /// Null outside the list.
    Package At(int index) const;

    /// -1 for an unknown pack.
    int IndexOf(int64_t packCode) const;

    /// Shows that pack's progress and what Next would do with it, and plays its music.
    void ShowFocus(int index);

    /// Loops the preview of its first Easy stage.
    static void PlayCoverMusic(const Package& pack);

private:
    Engine::Ref<View::Content::Lobby::SelectTourPage> page_;
    std::vector<Package> sorted_;
};

}  // namespace Program::Presents

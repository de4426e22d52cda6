#pragma once

#include "content/ranking/ranking_group.h"
#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

/// The full ranking popup. It is opened out of sight together with the detail page, and shown on demand in place of
/// the present's view and the top bar.
class RankingController {
public:
    using Group = Engine::Shared<Model::Service::Content::RankingGroup>;
    using MyRank = Engine::Shared<Model::Service::Content::RankingMyRank>;
    /// The player's rank as the pages have shown it, the first page if that was seen, and whether the player's entry
    /// was on any page.
    using OnEnd = Engine::Delegate<void(const MyRank& myRank, const Group& cachedGroup, bool isShownMyRank)>;

    static void Open(Engine::Action onLoaded = {});
    /// Unless forced, only once it has been hidden. A forced close hides nothing: hide it first.
    static void Close(bool force);

    /// Opens on the group's page, at the player's row.
    static void Show(const Group& group, OnEnd endCallback);
    /// Whether it has hidden the popup, and so called the end callback.
    static bool Hide(bool force);

    static bool IsOpened();
    static bool IsShown();
};

}  // namespace Program::Presents::Helper

/*
 * Fills the quest labels and fetches their icons. A label hides when a download starts and shows
 * again when one ends. Meanwhile the caller's callback waits in iconAsyncOnDone_, one slot that
 * all the icons of a label share.
 */
#include "screens/detail/daily_quest_labels.h"

#include <utility>

#include "net/cdn/www_managed_ui.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::PlayDetailPage {

namespace Cdn = Ext::Quelt3D::Cdn;

void QuestLabel::SetIsClear(bool isClear) {
    isClear_ = isClear;
    checkMark->SetVisible(isClear);
    Common::IndexableComponent::SetIndexIterate(rewardIconsColor, isClear ? 1 : 0);
}

void QuestLabel::SetQuest(std::string_view titleText, std::string_view descriptionText, bool isClear) {
    SetTitle(titleText);
    SetDescription(descriptionText);
    SetIsClear(isClear);
}

void QuestLabel::Download(const Ref<Engine::Image>& image, const Path& path) {
    if (!image || !path) return;

    const auto arrived = [this](const Shared<Cdn::WWWFile::Handle>& handle) {
        SetShow(true);
        // The slot is emptied before the call, so of three icons only the first to arrive reaches
        // the caller, and a callback that requests new icons does not lose the one it has just
        // stored.
        std::exchange(iconAsyncOnDone_, {})(handle);
    };
    // Hidden before the request, because a result delivered during SetCdnSprite would otherwise be
    // followed by the hiding.
    SetShow(false);
    Cdn::UI::WWWManagedUI::SetCdnSprite(image, path, {}, {this, arrived});
}

void DailyQuestLabel::SetLabel(const Data& data) {
    SetIconAsync(data.iconPath);
    SetQuest(data.title, data.description, data.isClear);
}

void DailyQuestLabel::SetIconAsync(const Path& path, OnDone onDone) {
    if (!path) return;

    iconAsyncOnDone_ = std::move(onDone);
    Download(icon, path);
}

void DailyAllMarbleQuestLabel::SetLabel(const Data& data) {
    SetIconsAsync(data.marblesIconPaths);
    SetQuest(data.title, data.description, data.isClear);
}

void DailyAllMarbleQuestLabel::SetIconsAsync(const std::vector<Path>& paths, OnDone onDone) {
    if (paths.empty()) {
        onDone(nullptr);
        return;
    }

    iconAsyncOnDone_ = std::move(onDone);
    for (int index = 0; index < std::ssize(paths); ++index) SetIconAtIndex(paths[index], index);
}

}  // namespace Program::View::Content::PlayDetailPage

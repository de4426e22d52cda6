#pragma once

#include <string>
#include <vector>

#include "net/cdn/www_file.h"
#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::PlayDetailPage {

/// What the labels of the league's daily quests share.
class QuestLabel : public Common::ManagedUIComponent {
public:
    using Path = Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;
    using OnDone = Ext::Quelt3D::Cdn::WWWFile::OnResultCallback;

    // Set by the scene.
    Ref<Engine::Text> title;
    Ref<Engine::Text> description;  ///< Optional.
    Ref<SharedStatus> checkMark;
    std::vector<Ref<Common::IndexableComponent>> rewardIconsColor;  ///< 1 when cleared.

    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view text) { Elements::SetText(title, text); }
    std::string Description() const { return Elements::TextOf(description); }
    void SetDescription(std::string_view text) { Elements::SetText(description, text); }
    bool IsClear() const { return isClear_; }
    void SetIsClear(bool isClear);

protected:
    void SetQuest(std::string_view titleText, std::string_view descriptionText, bool isClear);
    /// The label is not shown until a download ends. The first to end uses the callback up.
    void Download(const Ref<Engine::Image>& image, const Path& path);

    OnDone iconAsyncOnDone_;

private:
    bool isClear_ = false;
};

/// The quest of one marble.
class DailyQuestLabel : public QuestLabel {
public:
    struct Data {
        Path iconPath = {};
        std::string title = {}, description = {};
        bool isClear = false;
    };

    // Set by the scene.
    Ref<Engine::Image> icon;

    void SetLabel(const Data& data);
    /// A null path changes nothing.
    void SetIconAsync(const Path& path, OnDone onDone = {});
};

/// The quest of collecting every marble.
class DailyAllMarbleQuestLabel : public QuestLabel {
public:
    struct Data {
        std::vector<Path> marblesIconPaths = {};
        std::string title = {}, description = {};
        bool isClear = false;
    };

    // Set by the scene.
    std::vector<Ref<Engine::Image>> icons;

    void SetLabel(const Data& data);
    /// Without paths it calls back at once, with no handle. An image without a path keeps its picture.
    void SetIconsAsync(const std::vector<Path>& paths, OnDone onDone = {});
    void SetIconAtIndex(const Path& path, int index) { Download(Elements::At(icons, index), path); }
};

/// The quest of playing all the day's composers.
class DailyAllComposerQuestLabel : public QuestLabel {
public:
    struct Data {
        std::string title = {}, description = {};
        bool isClear = false;
    };

    void SetLabel(const Data& data) { SetQuest(data.title, data.description, data.isClear); }
};

}  // namespace Program::View::Content::PlayDetailPage

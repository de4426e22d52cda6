#pragma once

#include <string>

#include "net/cdn/www_path.h"
#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/lists/view_datas.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Shop::Subscribe {

/// One membership offer. Every element may be missing.
class SubscribeButton : public Common::ManagedUIComponent {
public:
    using Path = Ext::Quelt3D::Cdn::WWWFile::Path;

    struct Data {
        bool isIntractable = false;
        std::string title = {}, subtitle = {};
        Shared<Engine::Sprite> image = {};  ///< Counts only without a path.
        Shared<Path> imagePath = {};
        std::string price = {}, currency = {};

        std::string ToString() const;
    };

    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Text> title, subtitle, price, currency;
    Ref<Engine::Image> image;

    // Set by the owner.
    Delegate<void(SubscribeButton&)> onClick;

    void SetButton(const Data& data);
    /// With a path, the whole button is switched off until the download has ended, well or badly.
    void SetImage(const Shared<Path>& path, Shared<Engine::Sprite> sprite);
    /// Also gives up a download, whose end would switch the button on again.
    void Hide();

    bool IsIntractable() const;
    void SetIsIntractable(bool interactable);

    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view value) { Elements::SetText(title, value); }
    std::string Subtitle() const { return Elements::TextOf(subtitle); }
    void SetSubtitle(std::string_view value) { Elements::SetText(subtitle, value); }
    std::string Price() const { return Elements::TextOf(price); }
    void SetPrice(std::string_view value) { Elements::SetText(price, value); }
    std::string Currency() const { return Elements::TextOf(currency); }
    void SetCurrency(std::string_view value) { Elements::SetText(currency, value); }

protected:
    void WhenCreated() override;
};

struct SubscribeViewData {
    SubscribeButton::Data buttonData;
};

class SubscribeViewDatas : public Common::ViewDatas<SubscribeViewData> {
public:
    using ViewDatas::ViewDatas;
};

}  // namespace Program::View::Content::Shop::Subscribe

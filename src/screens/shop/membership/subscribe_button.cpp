/*
 * Shows one membership offer and passes its click on to the owner together with the button itself.
 * SetButton spreads the data over the elements. The picture is either a given sprite or a
 * download, and a download may still be running when the button is filled again or hidden, so both
 * of those paths have to deal with it.
 */
#include "screens/shop/membership/subscribe_button.h"

#include "net/cdn/www_managed.h"
#include "net/cdn/www_managed_ui.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"
#include "platform/runtime/format.h"

namespace Program::View::Content::Shop::Subscribe {

namespace Cdn = Ext::Quelt3D::Cdn;

std::string SubscribeButton::Data::ToString() const {
    // A missing path leaves its line empty. The sprite is not mentioned at all, so two offers that
    // differ only in it give the same text.
    return Engine::Format("{0}\n{1}\n{2}\n{3}\n{4}\n{5}\n", isIntractable, title, subtitle,
                          imagePath ? imagePath->ToString() : "", price, currency);
}

void SubscribeButton::WhenCreated() {
    if (button) button->clicked.Add({this, [this] { onClick(*this); }});
}

void SubscribeButton::SetButton(const Data& data) {
    SetIsIntractable(data.isIntractable);
    SetTitle(data.title);
    SetSubtitle(data.subtitle);
    SetImage(data.imagePath, data.image);
    SetPrice(data.price);
    SetCurrency(data.currency);
}

void SubscribeButton::SetImage(const Shared<Path>& path, Shared<Engine::Sprite> sprite) {
    if (!image) return;

    if (path) {
        // Comes before the request, so that a callback that arrives at once is not undone by this
        // line.
        SetActive(false);
        Cdn::UI::WWWManagedUI::SetCdnSprite(image, path, {}, {this, [this](const auto&) { SetActive(true); }});
        return;
    }
    // Without this, an earlier download could end later and replace the sprite set here.
    Cdn::WWWManaged::Cancel(image.Get());
    image->SetSprite(std::move(sprite));
    image->SetEnabled(true);
}

void SubscribeButton::Hide() {
    if (image) Cdn::WWWManaged::Cancel(image.Get());
    SetVisible(false);
}

bool SubscribeButton::IsIntractable() const {
    // A missing button counts as one that cannot be pressed.
    return button && button->Interactable();
}

void SubscribeButton::SetIsIntractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace Program::View::Content::Shop::Subscribe

/*
 * Builds bare overlays and popups that have the nodes and references the views need, but no looks.
 * BuildPlainOverlays makes one root that survives scene loads and puts the wait overlay, the fade
 * and the popup root under it. RegisterPlainPopups maps the popup names to a single notice layout,
 * which is built when a popup is asked for.
 */
#include "support/core/plain_overlays.h"

#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/scenes.h"
#include "toolkit/components/button_cache.h"
#include "views/overlays/fade.h"
#include "views/overlays/wait.h"
#include "views/popups/notice_popup.h"
#include "views/popups/popup_root.h"

using namespace Engine;
using namespace Program::View;

namespace Testing {

namespace {

Canvas& AddCanvas(Builder node, int order) {
    auto& canvas = node.Add<Canvas>();
    canvas.SetSortingOrder(order);
    return canvas;
}

void BuildPopupRoot(Builder node) {
    auto& root = node.Add<Pop::PopupRoot>();
    // The sorting orders stack the layers: the overlays at 100, popups above them at 110, and
    // foremost popups on top at 120.
    root.canvas = AddCanvas(node, 110);
    root.foremostCanvas = AddCanvas(node.Child("Foremost").Fill(), 120);
}

void BuildWait(Builder node) {
    auto& lock = node.Add<Text>();
    lock.SetBlocksInput(true);
    // The lock blocks input only once it is enabled, so it starts disabled to leave the screen
    // open to touches.
    lock.SetEnabled(false);
    node.Add<Wait>().lockObject = lock;
}

Builder AddButton(Builder node, Pop::Popup& popup) {
    node.Add<Image>();
    // The node is captured by value, because this parameter is gone by the time a click arrives.
    // The popup is captured by reference and is also passed along with the handler.
    node.Add<Button>().clicked.Add({&popup, [&popup, node] { popup.OnClick(node); }});
    node.Child("Label").Fill().Add<Text>();
    return node;
}

void BuildNoticePopup(Builder root) {
    auto& popup = root.Fill().Add<Pop::NoticePopup>();
    popup.titleLabel = root.Child("Title").Centre(0, 150).Add<Text>();
    popup.messageLabel = {root.Child("Message").Centre(0, 50).Add<Text>(), root.Child("Reason").Add<Text>()};
    popup.btnOk = AddButton(root.Child("Ok").Centre(100, -150), popup);
    popup.btnCancel = AddButton(root.Child("Cancel").Centre(-100, -150), popup);
}

}  // namespace

void BuildPlainOverlays(SceneBuilder& scene) {
    // The overlays outlive scene loads, so building them again would leave two sets. The popup
    // root's parent is the "Overlays" node, and destroying it removes the wait overlay and the
    // fade too.
    if (const auto earlier = Pop::PopupRoot::Instance()) earlier->GetNode().Parent()->DestroyNow();

    const Builder overlays = scene.Root("Overlays");
    overlays.GetNode().KeepAcrossScenes();
    AddCanvas(overlays, 100);

    BuildWait(overlays.Child("Wait").Fill());
    const Builder fade = overlays.Child("Fade").Fill();
    fade.Add<Fade>().fill = fade.Add<Image>();
    BuildPopupRoot(overlays.Child("Popups").Fill());
}

void RegisterPlainPopups() {
    for (const char* name : {"SystemPopup1Btn", "SystemPopup2Btn", "NetworkPopup1Btn", "NetworkPopup2Btn"}) {
        // All four names share one layout, so even the "1Btn" popups have a Cancel node.
        Resources::RegisterPrefab(std::string(Pop::Popup::basePath) + name, &BuildNoticePopup);
    }
}

}  // namespace Testing

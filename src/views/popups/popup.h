#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/resources.h"
#include "toolkit/components/button_cache.h"
#include "views/base/base_view.h"

namespace Engine {
class ScrollView;
}
namespace Ext::Async {
class CancellableSignal;
}
namespace Ext::Quelt3D::UI {
class RectCulling;
}

namespace Program::View::Pop {

/// The base of every dialog, and the facade that opens them by name.
///
///     auto params = MakeShared<NoticePopup::Params>();
///     params->message = "Leave?";
///     params->btnOkText = "OK";
///     Popup::Open("NoticePopup1Btn", params, [](const Shared<Popup::Result>& result) { ... });
///
/// A popup is built in its first frame, talks to its owner through view events while it is open, and hands over one
/// result as the last step of closing. A released one is kept for a moment, for the next popup of its name, and is
/// then built again: so OnBuild replaces its wiring and never adds to it.
///
/// Every accessor of an element that the template lacks does nothing, or reads false or empty.
class Popup : public BaseView {
public:
    static constexpr std::string_view basePath = "Prefab/Popup/";
    static constexpr int32_t SCREEN_LOCK = 7771;

    /// Held by reference: an owner that changes it and calls Refresh redraws the popup.
    struct Params {
        Params() = default;
        Params(const Params&) = default;
        Params& operator=(const Params&) = default;
        virtual ~Params() = default;

        std::string btnOkText, btnCancelText;  ///< An empty text hides its button.
        bool btnOkIsImage = false;             ///< The button is shown, and its text left alone.
        bool btnCancelIsImage = false;
        bool blind = false;
        bool useBtnX = true;
        bool backBtnIsOk = false;
        bool backBtnLock = false;
        float contentsHeight = 0;  ///< Counts when above 0.
        bool foremost = false;
        bool hideScene = false;  ///< Hides the present's view while the popup is open.
        bool solo = false;       ///< Hides the managed popups that were opened earlier.
        bool managed = true;     ///< Takes part in ordering, focus and the back key.
        Value extraData;
        bool recycle = true;
        /// Asked after the popup's own check of a click; false keeps it open.
        Delegate<bool(Popup&, const Ref<Engine::Node>& clicked)> onClickOverrideExternal;
        /// Replaces the back handling.
        Delegate<void(Popup&)> onBackOverrideExternal;
        bool muteBtnOk = false, muteBtnCancel = false, muteBtnX = false;
        bool directBuild = false;  ///< Builds at once when an instance that has already started is opened.
    };

    struct Result {
        virtual ~Result() = default;
        virtual std::string ToString() const;

        Ref<Popup> pop;  ///< None when the popup could not be loaded.
        bool isOk = false;
        Value extra;
    };

    using OnResultCallback = Delegate<void(const Shared<Result>&)>;
    using OnLoadedCallback = Delegate<void(const Ref<Popup>&)>;
    using LoadRequest = Engine::ResourceRequest<Shared<Engine::Prefab>>;

    // Set by the scene. Each `force` is ORed with the parameter of the same meaning.
    bool forceHideScene = false, forceBlind = false, forceSolo = false, forceManaged = false;
    Ext::Quelt3D::UI::ButtonCache btnOk, btnCancel, btnX;
    Ref<SharedStatus> blindBase;
    Ref<Engine::ScrollView> scroller;
    Ref<Engine::RectTransform> scrollArea;
    float scrollAreaEndPadding = 0;
    bool updateScrollerSize = false;
    Ref<Ext::Quelt3D::UI::RectCulling> culler;
    Ref<Engine::Node> contentsBase, screenAreaContents, safeAreaContents, touchLocked;

    // The framework.

    /// Loads and opens. When nothing can be loaded it gives none and answers `resultCallback` at once.
    static Ref<Popup> Open(const std::string& name, Shared<Params> p, OnResultCallback resultCallback = {},
                           OnLoadedCallback loadedCallback = {}, const Shared<Engine::Prefab>& externalPrefab = {});
    /// An inactive instance that is not yet open, or none.
    static Ref<Popup> Load(const std::string& name, bool foremost, const Shared<Engine::Prefab>& externalPrefab = {});
    /// Hands such an instance to the callback, unless `signal` is cancelled first or there is no popup root.
    static Shared<LoadRequest> LoadAsync(Shared<Ext::Async::CancellableSignal> signal, const std::string& name,
                                         bool foremost, OnLoadedCallback loadDoneCallback);

    /// The managed popups, oldest first.
    static const std::vector<Ref<Popup>>& Opened();
    static int OpenCount();
    static Ref<Popup> Focused();
    static bool IsShownPop();

    static void ReleaseAll(bool isAbort);
    static void Setup() { Purge(); }
    /// Aborts every popup, and returns the framework to its first state.
    static void Purge();

    /// Whether the popup root is drawn.
    static bool Activate();
    static void SetActivate(bool active);
    static bool ScreenLocked();
    /// While it is on nothing loads, and Open answers OK at once.
    static bool TestMode();
    static void SetTestMode(bool on);

    static Engine::Listeners<Popup&>& OnOpenedListener();
    static Engine::Listeners<Popup&>& OnClosedListener();

    // One popup.

    /// Closes it first if it is open. `loadedCallback` is called once it is built.
    void Open(Shared<Params> p, OnResultCallback resultCallback = {}, OnLoadedCallback loadedCallback = {});
    /// Delivers the result and keeps the instance, which can be opened again.
    void Close();
    /// Closes it for good.
    void Release();
    void Ok(Value extra = {});
    /// Releases it without telling anybody the result.
    void Abort();
    /// Redraws it from its parameters.
    void Refresh();

    /// What the template wires each button that ends the popup to, with that button's node.
    void OnClick(const Ref<Engine::Node>& clicked);
    virtual void OnBack();
    /// Fits the scroll view's content to the contents area.
    virtual void UpdateDragArea();

    /// Null when the parameters are not a T.
    template <class T = Params>
    Shared<T> GetParam() const {
        return keepParam_.template As<T>();
    }

    bool IsOpened() const { return isOpened_; }
    bool IsBuildDone() const { return isBuildDone_; }
    bool IsStarted() const { return isStarted_; }
    /// Its place among the open popups.
    int Order() const { return order_; }
    const OnResultCallback& ResultCallback() const { return resultCallback_; }
    const OnLoadedCallback& LoadedCallback() const { return loadedCallback_; }
    bool ForceHideScene() const { return forceHideScene; }
    bool ForceBlind() const { return forceBlind; }
    bool ForceSolo() const { return forceSolo; }
    bool ForceManaged() const { return forceManaged; }

    bool Managed() const { return managedStatus_; }
    void SetManaged(bool managed);

    /// Setting a text also shows its button only when the text is not empty.
    std::string BtnOkString() const;
    void SetBtnOkString(std::string_view text);
    bool BtnOkVisible() const;
    void SetBtnOkVisible(bool visible);
    bool BtnOkEnable() const;
    void SetBtnOkEnable(bool enabled);
    bool IsBtnOk(const Ref<Engine::Node>& clicked) const;

    std::string BtnCancelString() const;
    void SetBtnCancelString(std::string_view text);
    bool BtnCancelVisible() const;
    void SetBtnCancelVisible(bool visible);
    bool BtnCancelEnable() const;
    void SetBtnCancelEnable(bool enabled);

    bool BtnXVisible() const;
    void SetBtnXVisible(bool visible);
    bool Blind() const;
    void SetBlind(bool shown);

    Ref<Engine::Node> ContentsBase() const { return contentsBase; }
    Ref<Engine::RectTransform> ContentsBaseTransform() const;
    Ref<Engine::Node> ScreenAreaContents() const { return screenAreaContents; }
    Ref<Engine::RectTransform> ScreenAreaContentsTransform() const;
    Ref<Engine::Node> SafeAreaContents() const { return safeAreaContents; }
    Ref<Engine::RectTransform> SafeAreaContentsTransform() const;
    float ContentsDefaultHeight() const { return contentsDefaultHeight_; }
    float ContentsHeight() const;
    void SetContentsHeight(float height);

protected:
    void WhenCreated() override;
    void WhenStarted() final;
    void WhenDestroyed() override;

    virtual Shared<Result> CreateResult();
    virtual void SetupResult(Result& ret);
    virtual void OnStart() {}
    /// Applies the parameters that hold for a whole opening.
    virtual void OnBuild();
    /// Draws the data: in every build, and at every Refresh.
    virtual void OnRefresh();
    virtual void OnClose() {}
    virtual void OnRelease() {}
    /// Whether the click closes the popup.
    virtual bool OnClickOverride(const Ref<Engine::Node>& /*clicked*/) { return true; }

private:
    static Ref<Popup> TakeRecycled(const std::string& name);

    bool Build();
    bool IsSolo(const Params& p) const { return p.solo || forceSolo; }
    bool HidesScene(const Params& p) const { return p.hideScene || forceHideScene; }
    void HideEarlierPopups();
    static void CloseGap(bool wasSolo, int order);
    void RecycleOrDestroy();

    Shared<Params> keepParam_;
    OnResultCallback resultCallback_;
    OnLoadedCallback loadedCallback_;
    float contentsDefaultHeight_ = 0;
    int order_ = 0;
    int hideCount_ = 0;     ///< How many solo popups hide it.
    int releaseCount_ = 0;  ///< Tells Release that one of its callbacks has done the releasing.
    bool managedStatus_ = false;
    bool isOpened_ = false;
    bool isReleased_ = false;
    bool isDestroy_ = false;
    bool isRecycled_ = false;
    bool isStarted_ = false;
    bool isBuildDone_ = false;
    bool isOk_ = false;
    Value extra_;
};

}  // namespace Program::View::Pop

#pragma once

#include "core/present/present.h"

namespace Program::Core {

/// What every screen does, whatever its view.
class ContentsPresentBase : public Present {
public:
    /// The state during SetStateGotoNextPresentWithFO.
    static constexpr int FADING_OUT_STATE = 99999;

    using WaitCallback = Engine::Delegate<void(Engine::Action proceed)>;

    /// Locks the screen and fades the view out over `delay` seconds while the next present's scene loads, then opens
    /// that present. With `onWait` it opens only once `proceed` is called.
    void SetStateGotoNextPresentWithFO(PresentType nextPresentType, float delay, Engine::Value openArg = {},
                                       WaitCallback onWait = nullptr, Engine::Action onComplete = nullptr);
};

/// The base of every screen; T is its view. Overrides of OnOpen call this one first, and of OnClose last.
template <class T>
class ContentsPresent : public ContentsPresentBase {
public:
    /// Null before the present opens and after it closes.
    const Engine::Ref<T>& View() const { return view_; }

    bool IsStarted() const { return view_ && view_->IsStarted(); }

protected:
    void OnOpen(const Engine::Value& openArg) override {
        Present::OnOpen(openArg);
        view_ = AbstractView().template As<T>();
        view_->UpdateCamera();
        view_->ResetLayout();
    }

    void OnClose(PresentType nextPresent) override {
        view_ = nullptr;
        Present::OnClose(nextPresent);
    }

private:
    Engine::Ref<T> view_;
};

}  // namespace Program::Core

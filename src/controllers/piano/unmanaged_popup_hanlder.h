/*
 * Keeps one popup out of sight while others are up, by listening to the opened and closed events
 * that all popups share. The first other popup to open hides it, and the close that ends the last
 * of them shows it again. The constructor adds the two listeners, and Dispose removes them with
 * the same object and method pairs.
 */
#pragma once

#include "views/popups/popup.h"

namespace Program::Presents::Helper {

/// Hides one popup for as long as any that was opened after this was made is open.
class UnmanagedPopupHanlder : public Engine::Tracked {
public:
    using Popup = View::Pop::Popup;

    explicit UnmanagedPopupHanlder(Engine::Ref<Popup> pop) : pop_(std::move(pop)) {
        Popup::OnOpenedListener().Add({this, &UnmanagedPopupHanlder::OnOpen});
        Popup::OnClosedListener().Add({this, &UnmanagedPopupHanlder::OnClose});
    }
    ~UnmanagedPopupHanlder() override { Dispose(); }

    void Dispose() {
        Popup::OnOpenedListener().Remove({this, &UnmanagedPopupHanlder::OnOpen});
        Popup::OnClosedListener().Remove({this, &UnmanagedPopupHanlder::OnClose});
    }

private:
    bool IsAnother(const Popup& popup) const { return pop_ && pop_.Get() != &popup; }

    void OnOpen(Popup& popup) {
        if (IsAnother(popup) && anotherOpenCount_++ == 0) pop_->SetVisible(false);
    }
    void OnClose(Popup& popup) {
        // With two others open, the first close reads 2 and changes nothing, the second reads 1
        // and shows the popup.
        if (IsAnother(popup) && anotherOpenCount_-- == 1) pop_->SetVisible(true);
    }

    Engine::Ref<Popup> pop_;
    int anotherOpenCount_ = 0;
};

}  // namespace Program::Presents::Helper

#pragma once

#include "core/present/contents_present.h"
#include "flow/composer_page_options.h"
#include "screens/collection/collection_play_view.h"

namespace Program::Presents {

/// The screen of the collection: every composer's pieces, the detail page of one, and the start of its play.
class CollectionPlay : public Core::ContentsPresent<View::Content::CollectionPlayView> {
public:
    enum class State { CheckWelcomeGift, LoadComposerPage, ComposerPage, DetailPage, GameStart };
    enum class CollectionType { Collection };
    using OpenOptions = ComposerPageOptions;

    CollectionType GetCollectionType() const { return CollectionType::Collection; }

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnBack() override;

private:
    void OpenControllers();

    void SetStateCheckWelcomeGift();
    void SetStateLoadComposerPage();
    /// `musicIndex` is the piece to preview, or -1 to leave the choice to the page.
    void SetStateComposerPage(int musicIndex);
    void SetStateDetailPage();
    /// Ends the opening's hiding, which the next screen would otherwise inherit.
    void Reveal();
    void SetStateGameStart();

    void OpenFirstPage();

    OpenOptions openOptions_;
    bool composerPageLoaded_ = false;
    bool detailPageLoaded_ = false;
    bool isRevealed_ = false;
};

}  // namespace Program::Presents

/*
 * Builds three popups in code: a paged tutorial and two that show one picture as a link. Each
 * builder adds the popup's own component to the given root, puts a panel and its widgets beneath
 * it, and stores references to those widgets in the popup's fields. The tutorial keeps what varies
 * by page in indexable components, so that one page number can drive them together.
 */
#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/popup_frames.h"
#include "scenes/kit/widgets.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/news/linkable_image_list_popup.h"
#include "screens/news/linkable_image_popup.h"
#include "screens/tutorial/tutorial_popup.h"
#include "views/lists/menus/selective_navigator.h"

namespace Program {

using namespace Kit;
using Ext::Quelt3D::UI::IndexedText;
using View::Pop::Content::LinkableImageListPopup;
using View::Pop::Content::LinkableImagePopup;
using View::Pop::Content::TutorialPopup;

namespace {

struct Lesson {
    const char* picture;
    Color accent;
};

// The array order is the page order: the lesson at index 1 becomes the node Page1, the second
// entry of pageTexts and the second accent.
constexpr std::array LESSONS{Lesson{"tutorial/touch", IVORY}, Lesson{"tutorial/hold", NORMAL},
                             Lesson{"tutorial/sweep", BRASS}};

TutorialPopup::Texts BuildLesson(Builder page, const Lesson& lesson) {
    Picture(page.Child("Picture").Top(), lesson.picture);
    return {
        Label(page.Child("Lead").FillX().Top(274), CAPTION.Centred().Fitted()),
        Label(page.Child("Advice").FillX().Top(300).Height(60), BODY.Sized(20).Centred().Wrapped().Fitted()),
    };
}

/// A picture that is all one link. Gives the cross at its corner.
template <class PicturePopup>
ButtonParts BuildLinkedPicture(Builder root, PicturePopup& popup) {
    popup.forceBlind = true;
    const Builder panel = PopupPanel(root, popup, {824, 474});

    Icon(panel.Child("Blank").Size(72, 72), "note", LINE);
    // Picture and link share the inset of 12, so the 800 by 450 picture is pressable right up to
    // its edges and no further.
    popup.fullImage = PictureSlot(panel.Child("Picture").Fill(12));
    popup.linkButton = Pressable(panel.Child("Link").Fill(12), 0);
    // The cross is returned unbound because the callers differ: one stores it in the popup as
    // buttonX, the other ties it to closing with AsClose.
    return IconButton(Pill(panel.Child("BtnX").Right(-20).Top(-20).Size(TOUCH, TOUCH)), "close", IVORY);
}

}  // namespace

void BuildTutorialPopup(Builder root) {
    auto& popup = root.Add<TutorialPopup>();
    const Builder panel = PopupPanel(root, popup, {720, 584});

    const Ref title = Label(panel.Child("Title").FillX(40, 40).Top(26), OVERLINE.Centred());
    const Ref top = Label(panel.Child("Top").FillX(40, 40).Top(46), TITLE.Sized(44).Fitted());
    const ButtonParts back = AsCancel(OutlineButton(panel.Child("BtnCancel").Left(40).Bottom(32).Width(200)), popup);
    const ButtonParts next = AsOk(BrassButton(panel.Child("BtnOk").Right(40).Bottom(32).Width(200)), popup);
    popup.backText = back.label;
    popup.title = panel.Add<IndexedText>().With({title}, {});
    popup.top = panel.Add<IndexedText>().With({top}, {});
    popup.buttonText = panel.Add<IndexedText>().With({next.label}, {});

    std::vector<Ref<Engine::Node>> pages;
    std::vector<Color> accents;
    for (const Lesson& lesson : LESSONS) {
        // The page gets 720 - 80 = 640 by 584 - 116 - 100 = 368, so the advice, which ends at 300
        // + 60 = 360, just fits.
        const Builder page = FadeIn(panel.Child("Page" + std::to_string(pages.size())).Fill(40, 116, 40, 100));
        popup.pageTexts.push_back(BuildLesson(page, lesson));
        pages.push_back(page);
        accents.push_back(lesson.accent);
    }

    const Ref dots = PageDots(panel.Child("Dots").Bottom(55), LESSONS.size());
    // Pages, accents and dots must agree in length and order, since they go by page number: page 2
    // shows the third lesson, tints the top line BRASS and resets the dots to 2. The callback
    // copies the dots reference because it outlives this function.
    popup.indexableComponents = {
        popup.title,
        popup.top,
        popup.buttonText,
        OneOf(panel, pages),
        Tints(panel, {top}, accents),
        Looks(panel, LESSONS.size(), [dots](int page) { dots->Reset(LESSONS.size(), page); }),
    };
}

void BuildNewsPagesPopup(Builder root) {
    auto& popup = root.Add<LinkableImageListPopup>();
    popup.buttonX = BuildLinkedPicture(root, popup);
}

void BuildLinkedPicturePopup(Builder root) {
    auto& popup = root.Add<LinkableImagePopup>();
    AsClose(BuildLinkedPicture(root, popup), popup);
}

}  // namespace Program

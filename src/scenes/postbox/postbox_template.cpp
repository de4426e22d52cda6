/*
 * Builds the postbox popup: a header over one body area that holds the list of posts, the opened
 * post and the notice for an empty box. The three are laid over each other in the same rectangle,
 * and PostboxView is given a view for each of them. BuildPostCell serves as the template of a list
 * row. Much of what varies, such as the kind of post, its state and its attachment, is an indexed
 * component, so the order of the entries in those lists is part of the contract with the views.
 */
#include "scenes/postbox/postbox_template.h"

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/layout/layout_group.h"
#include "platform/engine/layout/size_fitter.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/widgets.h"
#include "screens/postbox/postbox_popup.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"
#include "toolkit/layout/boxes.h"

namespace Program {

using namespace Kit;
using namespace View::Content::Postbox;
using Ext::Quelt3D::IndexableComponent;
namespace UI = Ext::Quelt3D::UI;

namespace {

constexpr Vec2 PANEL_SIZE{880, 552};
constexpr float PADDING = 40;
constexpr float HEADER = 104;
// 880 - 2 * 40 = 800. The body's sides are inset by the same padding, so the message text, which
// has this fixed width, fits the body exactly.
constexpr float BODY_WIDTH = PANEL_SIZE.x - 2 * PADDING;

/// A notice or a gift on a disc, in the order of PostType.
IndexableComponent& BuildKind(Builder node) {
    Plate(node.Size(48, 48), INK.WithAlpha(0.6f), Engine::Shape::ROUND);
    return OneOf(node, {Icon(node.Child("Notice").Size(26, 26), "mail", NORMAL).GetNode(),
                        Icon(node.Child("Gift").Size(26, 26), "gift", BRASS).GetNode()});
}

// The texts keep clear of their neighbours: the disc ends at 16 + 48 = 64 and the subject starts
// at 84; on the right the time takes up 56 + 184 = 240 and the subject stops at 248.
void BuildPostCell(Builder root) {
    auto& cell = root.Add<PostCellView>();
    Plate(root.Child("Back").Fill(), RAISED, 12);

    const Builder kind = root.Child("Kind").Left(16);
    cell.indexablePostTypes = {BuildKind(kind)};
    const Ref dot = NoticeDot(kind.Child("Unread").Right(-2).Top(-2).Size(14, 14));

    cell.subjectText = Label(root.Child("Subject").FillX(84, 248), NAME.Literal().Fitted(0.8f));
    cell.remainTimeText = Label(root.Child("Remaining").Right(56).Width(184), CAPTION.Right().Fitted());
    Icon(root.Child("Open").Right(18).Size(20, 20), "forward", MUTED);

    // Two components for the same state: at index 0 the dot shows and the subject is ivory, at
    // index 1 there is no dot and the subject is muted.
    cell.indexableStates = {OneOf(root, {dot->GetNode(), {}}), Tints(root, {cell.subjectText}, {IVORY, MUTED})};
    cell.button = Pressable(root, 12);
}

PostTitleView& BuildTitle(Builder node) {
    auto& view = node.Add<PostTitleView>();
    // The left inset leaves room for the back button, which BuildPostboxPopup puts on the panel
    // and not in this header. The right inset is the button's 200 with 40 on either side.
    view.titleText = Heading(node.Child("Title").FillX(88, 280));

    const ButtonParts claimAll = BrassButton(node.Child("ClaimAll").Right(PADDING).Width(200));
    view.claimAllBtn = claimAll;
    view.claimAllText = claimAll.label;
    return view;
}

PostEmptyView& BuildEmpty(Builder node) {
    auto& view = FadeIn(node).Add<PostEmptyView>();
    Ring(node.Child("Ring").Centre(0, 76).Size(128, 128), LINE);
    Icon(node.Child("Icon").Centre(0, 76).Size(56, 56), "mail", MUTED);
    view.summary = Label(node.Child("Summary").FillX().CentreY(-32), NAME.Sized(32).Centred());
    view.desc = Label(node.Child("Description").FillX().CentreY(-72), CAPTION.Centred());
    return view;
}

// The text makes its column grow, the column scrolls inside the viewport, and a soft mask fades it
// at the top and bottom edges.
void BuildMessage(Builder viewport, PostDetailView& view) {
    constexpr int FADE = 16;

    Shield(viewport);
    const Builder contents = Paragraphs(viewport.Child("Contents").Top().Width(BODY_WIDTH), 0, 0);
    // The padding equals the depth of the fade, so the first and the last line can be scrolled
    // clear of the soft edge. The LayoutGroup is fetched, not added, and so relies on Paragraphs
    // having made it.
    contents.GetNode().Get<Engine::LayoutGroup>()->padding = {.top = FADE, .bottom = FADE};
    view.contentText = Label(contents.Child("Text"), BODY.Sized(20).Wrapped());

    auto& fitter = contents.Add<Engine::SizeFitter>();
    // Lets the column's height follow its text; without it the scroll view would not know how far
    // there is to go.
    fitter.vertical = Engine::SizeFitter::Fit::Preferred;
    view.contentAreaFitters = {fitter};

    view.contentScroll = viewport.Add<Engine::ScrollView>();
    view.contentScroll->horizontal = false;
    view.contentScroll->content = contents;

    view.softMask = viewport.Add<UI::SoftMask>().Over(viewport, {0, FADE});
    view.softMask->AddElements(contents.Add<UI::SoftMaskElements>().WithWholeBranch());
    // Sets the viewport's bottom inset by whether there is an attachment. The attachment box
    // reaches from 80 up to 80 + 88 = 168, so 176 stops the text 8 above it; without one, 72 is
    // enough to stay above the button. The top inset of 66 lies just under the divider at 64.
    view.softMaskArea = Looks(viewport, 2, [area = Ref(viewport.GetNode())](int hasAttachment) {
        Builder(*area).Fill(0, 66, 0, hasAttachment == 1 ? 176 : 72);
    });
}

void BuildAttachment(Builder node, PostDetailView& view) {
    view.attachment = Well(node);
    view.attachmentTitle = Overline(node.Child("Title").Left(28).Width(160));

    // Equal insets left and right keep the item in the middle of the whole box, although the title
    // stands only on the left.
    UI::RectBox& row = UI::Boxes::Row(node.Child("Item").Fill(176, 0, 176, 0), UI::AlignedBox::ALIGN::Center, 16);
    row.bestFit = true;
    view.attachmentAlignBox = row;

    // Both in the order of Attachment::Type.
    const Builder picture = UI::Boxes::Element(row, "Picture").Size(44, 44);
    const Builder halo = picture.Child("Halo").Fill(6);
    view.attachmentFxStatus = Ext::Quelt3D::SharedStatus::Of(halo);
    const auto dim = [](Color color) { return color.WithAlpha(0.3f); };
    // These eight colours and the eight icons below go by the same index: 2 is the ticket on GOOD,
    // 3 the gold on BRASS. A new type needs an entry at the same place in both lists.
    view.attachmentFxIndex = {
        Tints(halo, {Glow(halo, BRASS, 28)},
              {dim(IVORY), dim(MASTER), dim(GOOD), dim(BRASS), dim(NORMAL), dim(NORMAL), dim(GOOD), dim(BRASS)})};
    view.attachmentIcon = OneOfIcons(picture.Child("Icon").Fill(),
                                     {"piano", "note", "ticket", "gold", "diamond", "shield", "bolt", "crown"});

    const Builder name = UI::Boxes::Element(row, "Name");
    view.attachmentName = SnugLabel(name, NUMBER.Sized(26));
    // The fitter comes with SnugLabel, so the label has to be made first.
    view.attachmentAlignFitters = {name.GetNode().Get<Engine::SizeFitter>()};
}

PostDetailView& BuildDetail(Builder node) {
    auto& view = EaseIn(node, {.from = {24, 0}}).Add<PostDetailView>();

    const Builder head = node.Child("Head").FillX().Top().Height(48);
    view.postTypeIcon = BuildKind(head.Child("Kind").Left());
    // Clears both neighbours by 16: the disc is 48 wide and the subject starts at 64; the time is
    // 184 wide and the subject ends at 200.
    view.subjectText = Label(head.Child("Subject").FillX(64, 200), NAME.Sized(30).Literal().Fitted());
    view.remainTimeText = Label(head.Child("Remaining").Right().Width(184), CAPTION.Right().Fitted());
    Divider(node.Child("Divider").FillX().Top(64));

    BuildMessage(node.Child("Message").Fill(), view);
    BuildAttachment(node.Child("Attachment").FillX().Bottom(80).Height(88), view);

    const ButtonParts ok = BrassButton(node.Child("BtnOk").Bottom());
    view.btnOk = ok;
    view.btnOkText = ok.label;
    return view;
}

void BuildPostboxPopup(Builder root) {
    auto& popup = root.Add<View::Pop::Content::PostboxPopup>();
    popup.forceBlind = true;
    const Builder panel = PopupPanel(root, popup, PANEL_SIZE);
    const Builder page = panel.Child("Postbox").Fill();
    // Gives the list, the detail and the empty notice the same rectangle below the header, so one
    // can take the place of another without moving.
    const auto body = [page](const char* name) { return page.Child(name).Fill(PADDING, HEADER, PADDING, 32); };

    auto& view = page.Add<PostboxView>();
    view.postTitleView = BuildTitle(page.Child("Header").FillX().Top().Height(HEADER));
    view.postEmptyView = BuildEmpty(body("Empty"));
    view.postDetailView = BuildDetail(body("Detail"));

    const Builder posts = FadeIn(body("Posts"));
    view.postListView = posts.Add<PostListView>();
    VerticalList(posts, *view.postListView, {.cellLength = 72}, BuildPostCell);

    popup.postboxView = view;
    // A child of the panel, beside the page and not in it, so it is there whichever view the page
    // shows. The top offset centres it in the header's height.
    popup.backBtn = IconButton(panel.Child("Back").Left(24).Top((HEADER - TOUCH) / 2), "back");
}

}  // namespace

void RegisterPostboxPopup() {
    RegisterPopup("Content/PostboxPopup", &BuildPostboxPopup);
}

}  // namespace Program

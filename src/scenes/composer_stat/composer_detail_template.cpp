/*
 * Builds the popup with a composer's details in two columns: the medallion, stat and bonuses on
 * the left, the name, period and scrolling texts on the right. Each helper is given a node, adds a
 * component there, fills in its references and returns it for the popup to keep. The texts are
 * mostly left empty here, to be set through those references. Places are fixed numbers that depend
 * on each other, so a changed height has to be carried through its column.
 */
#include "scenes/composer_stat/composer_detail_template.h"

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/graphics/rect_mask.h"
#include "platform/engine/layout/size_fitter.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/widgets.h"
#include "screens/composer_stat/composer_stat_detail_popup.h"

namespace Program {

using namespace View::Content::ComposerStat;
using Engine::Builder;
using Engine::Ref;
using View::Pop::Content::ComposerStatDetailPopup;

namespace {

// The panel's width follows from these: 288 + 520 + 3 * 40 = 928, with padding at both edges and
// between the columns.
constexpr float PADDING = 40;
constexpr float SIDE_WIDTH = 288, TEXT_WIDTH = 520;

// The caller chooses only the top; the sides and the height are set here. The head starts at 30 to
// clear the 22 wide icon, and shares its line with the value, which is aligned right. The gauge
// takes 34 to 42 of the 48.
IncreaseGaugeLabel& BuildBonus(Builder node, std::string_view icon, Engine::Color iconColor) {
    auto& label = node.FillX(20, 20).Height(48).Add<IncreaseGaugeLabel>();
    label.icon = Kit::Icon(node.Child("Icon").Left().Top(2).Size(22, 22), icon, iconColor);
    label.head = Kit::Overline(node.Child("Head").FillX(30).Top().Height(26));
    label.value = Kit::Label(node.Child("Value").FillX().Top().Height(26), Kit::NUMBER.Sized(19).Right());
    label.gauge = Kit::ProgressBar(node.Child("Gauge").FillX().Top(34).Height(8));
    return label;
}

IncreaseComposerStat& BuildBonuses(Builder node) {
    auto& bonuses = Kit::Well(node).Add<IncreaseComposerStat>();
    bonuses.levelBonusTitle = Kit::Label(node.Child("Title").FillX().Top(16), Kit::OVERLINE.Centred().In(Kit::BRASS));
    // The rows are 60 apart: 48 to 96 and 108 to 156, which leaves 20 below them in the 176 that
    // the popup gives this box.
    bonuses.gameMoneyLabel = BuildBonus(node.Child("Gold").Top(48), "gold", Engine::Color::White());
    bonuses.scoreLabel = BuildBonus(node.Child("Score").Top(108), "note", Kit::IVORY);
    return bonuses;
}

// The list and the details sit on the same node: the details hold the texts, the list the nodes
// and fitters that arrange them.
ComposerInformationList& BuildLife(Builder node) {
    auto& list = node.Add<ComposerInformationList>();
    auto& details = node.Add<View::Common::ComposerDetailInfo>();
    list.composerDetailInfo = details;

    details.composerName =
        Kit::Label(node.Child("Name").FillX(0, 24).Top().Height(56), Kit::HEADING.Sized(44).Fitted(0.6f));
    const Builder period = Kit::TextRow(node.Child("Period").FillX().Top(58).Height(26), 14);
    details.age = Kit::Label(period.Child("Years"), Kit::BODY.In(Kit::MUTED));
    details.era = Kit::Label(period.Child("Era"), Kit::BODY.In(Kit::BRASS).Fitted());
    Kit::Divider(node.Child("Divider").FillX().Top(102));

    // Starts at 104, just below the divider at 102, so the name and period stay in place while the
    // texts scroll.
    const Builder viewport = node.Child("Scroller").Fill(0, 104, 0, 0);
    // Clips the contents, which may grow taller than the viewport.
    viewport.Add<Engine::RectMask>();
    const Builder contents = Kit::Column(viewport.Child("Contents").Top().Width(TEXT_WIDTH), 0);
    auto& scroll = viewport.Add<Engine::ScrollView>();
    scroll.horizontal = false;
    // The list and the scroll view must share one column, or the entries would be laid out in one
    // and scrolled in another.
    scroll.content = list.contents = contents;

    // The references are taken as such because the new texts are written straight into the fields
    // of details. The name "From" makes the nodes "FromHead" and "From".
    const auto addEntry = [&](const std::string& name, Ref<Engine::Text>& head, Ref<Engine::Text>& value) {
        const Builder heading = contents.Child(name + "Head").Size(TEXT_WIDTH, 46);
        head = Kit::Overline(heading.Child("Label").FillX().Bottom(5));

        const Builder words = contents.Child(name).Width(TEXT_WIDTH);
        value = Kit::Label(words, Kit::BODY.Wrapped());
        auto& fitter = words.Add<Engine::SizeFitter>();
        // The width is fixed, so the wrapped text decides the height; a long biography pushes the
        // contents down instead of being cut.
        fitter.vertical = Engine::SizeFitter::Fit::Preferred;

        // Each entry adds one fitter and two items, heading first. The fitter at n thus belongs to
        // the items at 2n and 2n + 1, and three entries give 3 fitters and 6 items.
        list.fitter.push_back(fitter);
        list.items.push_back(heading);
        list.items.push_back(words);
    };
    // The order of these calls is the order on screen and in both lists.
    addEntry("From", details.fromHead, details.fromValue);
    addEntry("Active", details.activeHead, details.activeValue);
    addEntry("Biography", details.biographyHead, details.biographyValue);
    return list;
}

}  // namespace

void BuildComposerStatDetailPopup(Builder root) {
    auto& popup = root.Add<ComposerStatDetailPopup>();
    const Builder panel = Kit::PopupPanel(root, popup, {SIDE_WIDTH + TEXT_WIDTH + 3 * PADDING, 528});

    // Of the panel's 528, this column keeps 528 - 32 - 40 = 456. The medallion takes 224 and the
    // bonuses the last 176, from 280 on, so the stat at 232 has 48 to itself.
    const Builder side = panel.Child("Composer").Left(PADDING).FillY(PADDING - 8, PADDING).Width(SIDE_WIDTH);
    popup.composer = side.Add<View::Common::ComposerInfo>();
    popup.composer->picture = Kit::Medallion(side.Child("Medallion").Top().Size(224, 224));
    popup.composer->composerStat = Kit::ComposerStat(side.Child("Stat").FillX().Top(232), 0.5f);
    popup.increaseStat = BuildBonuses(side.Child("Bonuses").FillX().Bottom().Height(176));

    // Here 448 remain, of which the scrolling part gets 448 - 104 = 344.
    popup.infoList = BuildLife(panel.Child("Life").Right(PADDING).FillY(PADDING, PADDING).Width(TEXT_WIDTH));
    Kit::CloseCross(panel, popup);
}

}  // namespace Program

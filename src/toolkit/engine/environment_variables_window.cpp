/*
 * Builds the editing window and keeps its rows matched to the editor's list. Buttons and renamed
 * keys act on the editor by row index, the editor raises its revision, and the next late update
 * refreshes the rows. Typing in a value field takes a shorter way: it saves the element without
 * raising the revision, so the field is not set again during typing. Rows belong to positions and
 * not to settings, so removing an entry moves the later texts up and drops the last row.
 */
#include "toolkit/engine/environment_variables_window.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/controls/input_field.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/rect_mask.h"
#include "platform/engine/graphics/shape.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/components/entry_at.h"

namespace Ext::Quelt3D::UI {

using Engine::Builder;
using Engine::Color;

namespace {

constexpr int SORTING_ORDER = 30000;
constexpr float MARGIN = 16;
constexpr float ROW_HEIGHT = 44;
constexpr float GAP = 8;
// From the top of one row to the top of the next: 44 + 8 = 52.
constexpr float ROW_PITCH = ROW_HEIGHT + GAP;
constexpr float CONFIRM_WIDTH = 200;

// Where the columns of a row end, as fractions of its width.
constexpr float KEY_END = 0.25f;
constexpr float VALUE_END = 0.9f;

constexpr Color BACKGROUND = Color::Hex(0x14161f);
constexpr Color FIELD = Color::Hex(0x242836);
constexpr Color BUTTON = Color::Hex(0x414961);

Builder Cell(Builder row, std::string name, float from, float to) {
    // The cell is 8 narrower than its share of the row, which leaves the gap between neighbours.
    // In a row 1000 wide, the key cell from 0 to 0.25 is 242 wide.
    return row.Child(std::move(name)).Anchors({from, 0}, {to, 1}).Size(-GAP, 0);
}

Engine::Text& AddPlate(Builder node, Color color) {
    node.Add<Engine::Shape>().SetRadius(6).SetFill(color);

    auto& label = node.Child("Label").Fill(12, 0, 12, 0).Add<Engine::Text>();
    // Keys and values are shown as typed, with no tags in them read as formatting.
    label.SetMarkup(false);
    return label;
}

Engine::InputField& AddField(Builder node) {
    auto& field = node.Add<Engine::InputField>();
    field.label = AddPlate(node, FIELD);
    return field;
}

void AddButton(Builder node, Engine::Action action) {
    Engine::Text& label = AddPlate(node, BUTTON);
    // The caption is the node's name, so renaming a button's node changes what the user reads.
    label.SetText(node.GetNode().Name());
    label.SetAlign(Engine::TextAlign::Centre);
    node.Add<Engine::Button>().clicked.Add(std::move(action));
}

void WarnOfDuplicate(const std::string& key) {
    Engine::Log::Warning(Engine::Format("{0} is already exists!", key));
}

}  // namespace

void EnvironmentVariablesWindow::Build(Builder root, EnvironmentVariablesEditor& editor, Engine::Rect rect,
                                       Engine::Vec3 scale) {
    auto& canvas = root.Add<Engine::Canvas>();
    // With the screen's own size as reference, one canvas unit matches one screen pixel, the unit
    // of `rect`.
    canvas.SetReferenceSize(Engine::Screen::Size());
    canvas.SetSortingOrder(SORTING_ORDER);

    // Only the position is multiplied here, as the local scale already enlarges the size. At scale
    // 2, a rect at (10, 20) of 300 by 200 starts at (20, 40) and covers 600 by 400.
    const Builder panel = root.Child("Window").Left(rect.x * scale.x).Top(rect.y * scale.y).Size(rect.Size());
    panel.GetRectTransform().SetLocalScale(scale);
    panel.Add<Engine::Shape>().SetFill(BACKGROUND).SetBlocksInput(true);

    auto& window = panel.Add<EnvironmentVariablesWindow>();
    // Set before BuildList, which binds the "Remove All" button to it.
    window.editor_ = editor;
    // The bottom inset of 16 + 52 = 68 leaves room for the margin, the footer and a gap above it.
    window.BuildList(panel.Child("List").Fill(MARGIN, MARGIN, MARGIN, MARGIN + ROW_PITCH));

    const Builder footer = panel.Child("Footer").FillX(MARGIN, MARGIN).Bottom(MARGIN).Height(ROW_HEIGHT);
    window.extrasStrip_ = footer.Child("Extras").Fill(0, 0, CONFIRM_WIDTH + GAP, 0);
    AddButton(footer.Child("Confirm").FillY().Right(GAP / 2).Width(CONFIRM_WIDTH),
              {&editor, &EnvironmentVariablesEditor::Confirm});
}

void EnvironmentVariablesWindow::BuildList(Builder list) {
    const Builder content = list.Child("Content").FillX().Top();
    content_ = content.GetRectTransform();

    list.Add<Engine::RectMask>();
    auto& scroll = list.Add<Engine::ScrollView>();
    scroll.content = content_;
    scroll.horizontal = false;

    // Fixed to the bottom of the content, so it moves down as ShowRows makes the content taller.
    const Builder last = content.Child("New").FillX().Bottom().Height(ROW_HEIGHT);
    addKey_ = AddField(Cell(last, "Key", 0, KEY_END));
    addKey_->SetText("new");
    AddButton(Cell(last, "Add", KEY_END, 0.4f), {this, &EnvironmentVariablesWindow::Add});
    AddButton(Cell(last, "Remove All", 0.85f, 1), {editor_, &EnvironmentVariablesEditor::RemoveAll});
}

void EnvironmentVariablesWindow::BuildRow(Builder node, int index) {
    node.FillX().Top(static_cast<float>(index) * ROW_PITCH).Height(ROW_HEIGHT);
    const Row row{node, AddField(Cell(node, "Key", 0, KEY_END)), AddField(Cell(node, "Value", KEY_END, VALUE_END))};
    // The captured index stays right because rows are added and dropped only at the end.
    AddButton(Cell(node, "Remove", VALUE_END, 1), {this, [this, index] { editor_->RemoveAt(index); }});

    // A key changes only when its edit ends: on the way it may pass through the name of another.
    row.key->editEnded.Add({this, [this, index](const std::string& key) { Rename(index, key); }});
    row.value->changed.Add({this, [this, index](const std::string& value) { Edit(index, value); }});
    rows_.push_back(row);
}

void EnvironmentVariablesWindow::LateEachFrame() {
    // The exchange records the current revision and returns the one last shown. That starts at -1
    // and the editor's at 0, so the first call fills the window.
    if (std::exchange(shownRevision_, editor_->Revision()) == editor_->Revision()) return;

    ShowRows();
    ShowExtras();
}

void EnvironmentVariablesWindow::ShowRows() {
    const int count = editor_->Count();
    for (; CountOf(rows_) > count; rows_.pop_back()) rows_.back().node->DestroyNow();

    for (int i = 0; i < count; ++i) {
        if (i == CountOf(rows_)) {
            // BuildRow appends to rows_, so rows_[i] exists for the two lines below.
            Builder::Build("Row" + std::to_string(i), content_->GetNode(), [&](Builder node) { BuildRow(node, i); });
        }
        rows_[i].key->SetText(editor_->GetElement(i)->Key());
        rows_[i].value->SetText(editor_->GetElement(i)->Value());
    }
    // Three entries need 3 * 52 + 44 = 200, the last 44 being the row for adding a key.
    content_->SetHeight(static_cast<float>(count) * ROW_PITCH + ROW_HEIGHT);
}

void EnvironmentVariablesWindow::ShowExtras() {
    // List changes raise the same revision. Without this test each of them would rebuild the extra
    // controls and lose their state.
    if (shownExtras_ == editor_->OverrideOnGUI()) return;

    shownExtras_ = editor_->OverrideOnGUI();
    if (extras_) extras_->DestroyNow();
    extras_ = Builder::Build("Controls", extrasStrip_, [this](Builder node) { shownExtras_(node.Fill()); });
}

void EnvironmentVariablesWindow::Rename(int index, const std::string& key) {
    const auto element = editor_->GetElement(index);
    // AssignAt runs only for a key that differs, so a false result here means that another element
    // has it.
    if (!element || key == element->Key() || editor_->AssignAt(index, key, element->Value())) return;

    WarnOfDuplicate(key);
    // A refused rename leaves the revision as it was, so no refresh would put the old key back.
    rows_[index].key->SetText(element->Key());
}

void EnvironmentVariablesWindow::Edit(int index, const std::string& value) {
    const auto element = editor_->GetElement(index);
    // Only a field being edited counts, so that text set by ShowRows is not taken for input.
    if (!element || !rows_[index].value->IsEditing() || value == element->Value()) return;

    element->SetValue(value);
    element->Save();
}

void EnvironmentVariablesWindow::Add() {
    // The name field keeps its text, so pressing "Add" twice gives the warning the second time.
    if (!editor_->New(addKey_->GetText(), "value", editor_->Count())) WarnOfDuplicate(addKey_->GetText());
}

}  // namespace Ext::Quelt3D::UI

/*
 * Keeps an ordered list of keys and values together with its copy in the preference store. Beside
 * the values, the store holds a list of the group's keys, from which LoadAll learns what to load.
 * Saving or discarding an element rewrites that key list from the editor's current list, so the
 * order of list changes and element calls matters. The revision counter tells the window when to
 * refresh.
 */
#include "toolkit/engine/environment_variables_editor.h"

#include <algorithm>

#include "platform/engine/scene/world.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/engine/environment_variables_window.h"

namespace Ext::Quelt3D::UI {

namespace Preferences = Engine::Preferences;

using Editor = EnvironmentVariablesEditor;
using Engine::Ref;
using Engine::Shared;

namespace {

/// The key list reads `"a","b",`.
constexpr std::string_view KEY_START = "\"";
constexpr std::string_view KEY_END = "\",";

Ref<Editor> FindOpen() {
    for (const auto& root : Engine::World::Roots()) {
        if (const auto editor = root->GetInChildren<Editor>()) return editor;
    }
    return nullptr;
}

}  // namespace

Shared<Editor::Element> Editor::Element::Load(Editor& editor, std::string key, std::string_view defaultValue) {
    // Made with an empty value first, because KeyPref needs the element's group and key to look up
    // the stored one.
    const auto element = Engine::MakeShared<Element>(editor, std::move(key), "");
    element->SetValue(Preferences::GetString(element->KeyPref(), defaultValue));
    return element;
}

Shared<Editor::Element> Editor::Element::New(Editor& editor, std::string key, std::string value) {
    const auto element = Engine::MakeShared<Element>(editor, std::move(key), std::move(value));
    element->Save();
    return element;
}

std::string Editor::Element::KeyPref() const {
    // Group "envedit" and key "host" give "envedit.host".
    return Engine::Format("{0}.{1}", editor_->Group(), key_);
}

void Editor::Element::Save() const {
    Preferences::SetString(KeyPref(), value_);
    // The key list is written before the store is saved, so that one save covers both.
    editor_->RegistAll();
    Preferences::Save();
}

void Editor::Element::Discard() const {
    Preferences::Delete(KeyPref());
    editor_->RegistAll();
    Preferences::Save();
}

Ref<Editor> Editor::Open(std::string group, Engine::Rect rect, Engine::Vec3 scale, Engine::Action confirmCallback) {
    if (const Ref<Editor> open = FindOpen()) {
        Engine::Log::Warning("EnvironmentVariablesEditor already exsist");
        return open;
    }

    const auto node = Engine::Builder::Build("EnvironmentVariablesEditor", nullptr, [&](Engine::Builder root) {
        auto& editor = root.Add<Editor>();
        editor.group_ = std::move(group);
        editor.confirmCallback_ = std::move(confirmCallback);
        EnvironmentVariablesWindow::Build(root, editor, rect, scale);
    });
    node->KeepAcrossScenes();
    return node->Get<Editor>();
}

void Editor::Confirm() {
    // Held as a Ref because the callback may itself destroy the node; the test after it then skips
    // a second destruction.
    const Ref<Engine::Node> node = GetNode();
    confirmCallback_();
    if (node) node->Destroy();
}

void Editor::SetOverrideOnGUI(Engine::Recipe recipe) {
    overrideOnGUI_ = std::move(recipe);
    ++revision_;
}

Shared<Editor::Element> Editor::GetElement(int index) const {
    return EntryAt(list_, index);
}

int Editor::FindIndex(std::string_view key) const {
    const auto found = std::ranges::find(list_, key, &Element::Key);
    return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
}

std::optional<std::string> Editor::GetValue(std::string_view key) const {
    // A key that is not listed gives index -1, for which GetElement returns null, and the result
    // is empty.
    const auto element = GetElement(FindIndex(key));
    return element ? std::optional(element->Value()) : std::nullopt;
}

void Editor::Insert(int index, Shared<Element> element) {
    // With three entries, index 10 appends and index -2 inserts at the front.
    list_.insert(list_.begin() + std::clamp(index, 0, Count()), std::move(element));
    ++revision_;
}

bool Editor::Load(std::string key, std::string_view defaultValue, int index) {
    if (Contains(key)) return false;

    Insert(index, Element::Load(*this, std::move(key), defaultValue));
    return true;
}

bool Editor::New(std::string key, std::string value, int index) {
    if (Contains(key)) return false;

    // Listed before it is saved, so that the key list which is saved with it holds its key.
    const auto element = Engine::MakeShared<Element>(*this, std::move(key), std::move(value));
    Insert(index, element);
    element->Save();
    return true;
}

bool Editor::AssignAt(int index, std::string key, std::string value) {
    const auto element = GetElement(index);
    // An element's own key is always found in the list, so only a changed key is tested for
    // duplicates.
    if (!element || (key != element->Key() && Contains(key))) return false;

    // Must come before SetKey: KeyPref is made from the current key, and the old entry would
    // otherwise stay in the store.
    if (key != element->Key()) element->Discard();
    element->SetKey(std::move(key));
    element->SetValue(std::move(value));
    element->Save();
    ++revision_;
    return true;
}

void Editor::LoadAll() {
    const std::string keys = Preferences::GetString(RegistKey());
    // For `"a","b",` the first pass reads from 1 to 2, giving a, and moves start to 4. The second
    // reads from 5 to 6, giving b, and moves it to 8. The third finds no further end mark and
    // returns, as the first does for an empty text.
    for (size_t start = 0;;) {
        const size_t first = start + KEY_START.size();
        const size_t end = keys.find(KEY_END, first);
        if (end == std::string::npos) return;

        Load(keys.substr(first, end - first), "", Count());
        start = end + KEY_END.size();
    }
}

void Editor::RegistAll() const {
    std::string keys;
    for (const auto& element : list_) keys.append(KEY_START).append(element->Key()).append(KEY_END);
    Preferences::SetString(RegistKey(), keys);
}

bool Editor::RemoveAt(int index) {
    const auto element = GetElement(index);
    if (!element) return false;

    // Taken out before Discard, which rewrites the key list from what remains. Dispose comes last,
    // since Discard still needs the editor.
    list_.erase(list_.begin() + index);
    ++revision_;
    element->Discard();
    element->Dispose();
    return true;
}

void Editor::RemoveAll() {
    // The values are deleted while the list still names them. RegistAll then writes an empty key
    // list, and the store is saved once for all of them.
    for (const auto& element : list_) Preferences::Delete(element->KeyPref());
    Clear();
    RegistAll();
    Preferences::Save();
}

void Editor::Clear() {
    for (const auto& element : list_) element->Dispose();
    list_.clear();
    ++revision_;
}

}  // namespace Ext::Quelt3D::UI

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// A developer's window on a group of named text settings in the preference store. A setting is kept under
/// "GROUP.KEY", and the group's keys under "GROUP_list". Loading writes nothing; every other change is saved at once.
class EnvironmentVariablesEditor : public ManagedUIComponent {
public:
    class Element {
    public:
        Element(EnvironmentVariablesEditor& editor, std::string key, std::string value)
            : editor_(editor), key_(std::move(key)), value_(std::move(value)) {}

        /// With the stored value, or the default when there is none.
        static Engine::Shared<Element> Load(EnvironmentVariablesEditor& editor, std::string key,
                                            std::string_view defaultValue);
        /// Saved at once.
        static Engine::Shared<Element> New(EnvironmentVariablesEditor& editor, std::string key, std::string value);

        const std::string& Key() const { return key_; }
        void SetKey(std::string key) { key_ = std::move(key); }
        const std::string& Value() const { return value_; }
        void SetValue(std::string value) { value_ = std::move(value); }
        /// Its key in the store.
        std::string KeyPref() const;

        /// Both also write the group's key list and save the store.
        void Save() const;
        void Discard() const;
        void Dispose() { editor_ = nullptr; }

    private:
        Engine::Ref<EnvironmentVariablesEditor> editor_;
        std::string key_, value_;
    };

    /// Opens the one editor, which outlives scene loads; if it is open already, warns and gives it unchanged. `rect` is
    /// in screen pixels from the top left corner, before `scale`.
    static Engine::Ref<EnvironmentVariablesEditor> Open(std::string group, Engine::Rect rect, Engine::Vec3 scale,
                                                        Engine::Action confirmCallback);

    /// Calls the confirm callback and closes the window.
    void Confirm();

    const std::string& Group() const { return group_; }
    std::string RegistKey() const { return group_ + "_list"; }
    const Engine::Action& ConfirmCallback() const { return confirmCallback_; }
    void SetConfirmCallback(Engine::Action callback) { confirmCallback_ = std::move(callback); }
    /// Builds further controls in the strip beside "Confirm".
    const Engine::Recipe& OverrideOnGUI() const { return overrideOnGUI_; }
    void SetOverrideOnGUI(Engine::Recipe recipe);

    int Count() const { return static_cast<int>(list_.size()); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    /// Null outside the list.
    Engine::Shared<Element> GetElement(int index) const;
    /// -1 when it is not listed.
    int FindIndex(std::string_view key) const;
    bool Contains(std::string_view key) const { return FindIndex(key) >= 0; }
    std::optional<std::string> GetValue(std::string_view key) const;

    /// Each is false when another element has the key. An index to insert at is clamped to the list.
    bool Load(std::string key, std::string_view defaultValue, int index);
    bool New(std::string key, std::string value, int index);
    bool AssignAt(int index, std::string key, std::string value);
    /// Loads every key of the stored key list, at the end.
    void LoadAll();
    /// Writes the key list, without saving the store.
    void RegistAll() const;

    /// These delete from the store too.
    bool RemoveAt(int index);
    bool Remove(std::string_view key) { return RemoveAt(FindIndex(key)); }
    void RemoveAll();
    /// Empties the list and leaves the store alone.
    void Clear();
    void OnDistory() { Clear(); }

    /// Changes whenever the list or the extra controls do.
    int Revision() const { return revision_; }

private:
    void Insert(int index, Engine::Shared<Element> element);

    std::vector<Engine::Shared<Element>> list_;
    Engine::Action confirmCallback_;
    std::string group_ = "envedit";
    Engine::Recipe overrideOnGUI_;
    int revision_ = 0;
};

}  // namespace Ext::Quelt3D::UI

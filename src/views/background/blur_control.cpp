/*
 * Switches blur effects on and off by tracking who uses them, through a registry of managers keyed
 * by node name. An object that is enabled or disabled looks up the manager named by its `target`
 * and joins or leaves that manager's list; the effect is enabled while the list has an entry. The
 * linker works apart from this and copies its own numbers into an effect's settings.
 */
#include "views/background/blur_control.h"

#include <algorithm>
#include <map>

using Engine::Ref;

namespace {

/// Never destroyed: managers may outlive static destruction.
std::map<std::string, Ref<BackdropBlurAutoManager>>& Managers() {
    static auto* managers = new std::map<std::string, Ref<BackdropBlurAutoManager>>;
    return *managers;
}

}  // namespace

void BackdropBlurAutoObject::WhenEnabled() {
    // The lookup happens at this moment alone: with no manager registered under the name, the
    // request is not kept for later.
    if (const auto manager = BackdropBlurAutoManager::GetInstance(target)) manager->Use(this);
}

void BackdropBlurAutoObject::WhenDisabled() {
    if (const auto manager = BackdropBlurAutoManager::GetInstance(target)) manager->Unuse(this);
}

Ref<BackdropBlurAutoManager> BackdropBlurAutoManager::GetInstance(const std::string& name) {
    const auto found = Managers().find(name);
    return found == Managers().end() ? nullptr : found->second;
}

std::vector<Ref<BackdropBlurAutoManager>> BackdropBlurAutoManager::GetInstances() {
    std::vector<Ref<BackdropBlurAutoManager>> all;
    for (const auto& [name, manager] : Managers()) all.push_back(manager);
    return all;
}

bool BackdropBlurAutoManager::Use(const Object& obj) {
    if (Contains(obj)) return false;

    objects_.push_back(obj);
    UpdateEnable();
    return true;
}

bool BackdropBlurAutoManager::Unuse(const Object& obj) {
    if (std::erase(objects_, obj) == 0) return false;

    UpdateEnable();
    return true;
}

void BackdropBlurAutoManager::UpdateEnable() {
    if (target) target->SetEnabled(!objects_.empty());
}

bool BackdropBlurAutoManager::Contains(const Object& obj) const {
    return std::ranges::find(objects_, obj) != objects_.end();
}

void BackdropBlurAutoManager::WhenCreated() {
    Managers()[Name()] = this;
    // There are no users yet, so this switches off an effect that the scene left on.
    UpdateEnable();
}

void BackdropBlurAutoManager::WhenDestroyed() {
    // Matches by pointer, not by name: if a later manager has taken over the name, its entry must
    // survive the end of this one.
    std::erase_if(Managers(), [this](const auto& entry) { return entry.second.Get() == this; });
}

void BackdropBlurLinker::Apply() {
    if (!target) return;

    Engine::BlurSettings& settings = target->settings;
    settings.radius = radius;
    if (settings.mode != Engine::BlurSettings::Mode::Manual) return;

    settings.downsample = downsample;
    settings.iterations = iterations;
}

void BackdropBlurLinker::Restore() {
    if (!target) return;

    // Without this, the next late-frame Apply would overwrite values set directly on the effect.
    radius = target->settings.radius;
    downsample = target->settings.downsample;
    iterations = target->settings.iterations;
}

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/cdn/cdn_resources_disposer.h"
#include "net/cdn/www_file_waiter.h"
#include "net/cdn/www_handle.h"
#include "platform/runtime/ordered_map.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Ext::Quelt3D::Cdn {

/// A named group of resources made from CDN files, such as `CdnResources<Shared<Sprite>>`. It is loaded once, and
/// stays until every Load of its name has had its Unload. A file that fails does not fail the group.
template <class T>
class CdnResources {
public:
    enum class State { Loading, Loaded, Deleted };

    using Group = Engine::Shared<CdnResources>;
    using Paths = std::vector<Engine::Shared<WWWFile::Path>>;
    /// Starts the load of one file.
    using LoadRule = Engine::Delegate<Engine::Shared<WWWFile::Handle>(const Engine::Shared<WWWFile::Path>&)>;
    /// Turns a finished load, a failed one too, into the resource.
    using ParseRule = Engine::Delegate<T(const Engine::Shared<WWWFile::Handle>&)>;
    /// Frees one resource, which is empty if the group never finished loading.
    using UnloadRule = Engine::Delegate<void(const T&)>;
    using OnProgress = Engine::Delegate<void(float)>;

    struct Element {
        Engine::Shared<WWWFile::Handle> handle;
        T data{};

        operator const T&() const { return data; }
    };

    struct Arg {
        std::string name;
        Paths paths;
        LoadRule loadRule;
        ParseRule parseRule;
        UnloadRule unloadRule;
    };

    /// When the name exists, only the callbacks count; those of a loaded group run at once. A group that is destroyed
    /// while it loads calls nobody back.
    static Group Load(const std::string& name, Paths paths, LoadRule loadRule, ParseRule parseRule,
                      UnloadRule unloadRule, Engine::Action onComplete = {}, OnProgress onProgress = {}) {
        const Listener listener{std::move(onComplete), std::move(onProgress)};
        if (Group known = GetResources(name, false)) {
            known->Join(listener);
            return known;
        }

        Group group(new CdnResources(name, std::move(loadRule), std::move(parseRule), std::move(unloadRule)));
        CdnResourcesDisposer::Regist(&Reset);
        Table()[name] = group;
        group->listeners_.push_back(listener);
        CoroutineTaskManager::AddTask(Run(group, std::move(paths)));
        return group;
    }

    /// Loads several groups, and reports them as one.
    static std::vector<Group> LoadMultiple(const std::vector<Arg>& args, Engine::Action onComplete = {},
                                           OnProgress onProgress = {}) {
        if (args.empty()) Listener{onComplete, onProgress}.Finish();

        const int total = static_cast<int>(args.size());
        const auto finished = std::make_shared<int>(0);
        const Engine::Action onGroupComplete = [=] {
            if (++*finished == total) onComplete();
        };
        const OnProgress onGroupProgress = [=](float progress) {
            onProgress((static_cast<float>(*finished) + progress) / static_cast<float>(total));
        };

        std::vector<Group> groups;
        for (const Arg& arg : args) {
            groups.push_back(Load(arg.name, arg.paths, arg.loadRule, arg.parseRule, arg.unloadRule, onGroupComplete,
                                  onGroupProgress));
        }
        return groups;
    }

    /// False when there is no such group.
    static bool Unload(const std::string& name) {
        const Group group = GetResources(name, false);
        if (group && group->Destroy(false)) Table().erase(name);
        return group != nullptr;
    }

    /// Null when there is none.
    static Group GetResources(const std::string& name, bool isLoadedOnly = true) {
        const auto found = Table().find(name);
        return found != Table().end() && found->second->Qualifies(isLoadedOnly) ? found->second : nullptr;
    }

    static std::vector<Group> GetResourcesAll(bool isLoadedOnly = true) {
        std::vector<Group> groups;
        for (const auto& [name, group] : Table()) {
            if (group->Qualifies(isLoadedOnly)) groups.push_back(group);
        }
        return groups;
    }

    static bool Contains(const std::string& name) { return Table().contains(name); }

    /// Destroys every group of this T, whoever still uses it.
    static void Reset() {
        for (const Group& group : GetResourcesAll(false)) group->Destroy(true);
        Table().clear();
    }

    const std::string& Name() const { return name_; }
    State GetState() const { return state_; }
    int GetLoadCount() const { return loadCount_; }
    int Count() const { return static_cast<int>(elems_.size()); }

    /// In the order of the paths; null out of range.
    Element* operator[](int index) { return index >= 0 && index < Count() ? &elems_[index] : nullptr; }
    /// The element's resource; empty out of range.
    T DataAt(int index) const { return index >= 0 && index < Count() ? elems_[index].data : T{}; }

    /// Takes back one load, or all with `force`. True when the group is destroyed.
    bool Destroy(bool force) {
        if (state_ == State::Deleted) return true;
        if (!force && --loadCount_ > 0) return false;

        state_ = State::Deleted;
        loadCount_ = 0;
        listeners_.clear();
        for (const Element& element : std::exchange(elems_, {})) unloadRule_(element.data);
        return true;
    }

private:
    struct Listener {
        Engine::Action onComplete;
        OnProgress onProgress;

        void Finish() const {
            onProgress(1);
            onComplete();
        }
    };

    CdnResources(std::string name, LoadRule loadRule, ParseRule parseRule, UnloadRule unloadRule)
        : name_(std::move(name)),
          loadRule_(std::move(loadRule)),
          parseRule_(std::move(parseRule)),
          unloadRule_(std::move(unloadRule)) {}

    /// Never destroyed: at exit the graphics driver has gone before the pictures would.
    static Engine::OrderedMap<std::string, Group>& Table() {
        static auto* table = new Engine::OrderedMap<std::string, Group>;
        return *table;
    }

    static Engine::Routine Run(Group group, Paths paths) {
        const auto waiter = Engine::MakeShared<WWWFileWaiter>();
        for (const auto& path : paths) {
            const auto handle = group->loadRule_(path);
            group->elems_.push_back({handle});
            waiter->Add(handle);
        }
        waiter->Start();

        do {
            for (const Listener& listener : std::vector(group->listeners_)) listener.onProgress(waiter->Progress());
            co_yield Engine::NextFrame{};
            if (group->state_ == State::Deleted) co_return;
        } while (!waiter->IsDone());

        for (Element& element : group->elems_) element.data = group->parseRule_(element.handle);
        group->state_ = State::Loaded;
        for (const Listener& listener : std::exchange(group->listeners_, {})) listener.Finish();
    }

    bool Qualifies(bool isLoadedOnly) const { return !isLoadedOnly || state_ == State::Loaded; }

    void Join(const Listener& listener) {
        ++loadCount_;
        if (state_ == State::Loaded) {
            listener.Finish();
        } else {
            listeners_.push_back(listener);
        }
    }

    State state_ = State::Loading;
    int loadCount_ = 1;
    std::string name_;
    std::vector<Element> elems_;
    LoadRule loadRule_;
    ParseRule parseRule_;
    UnloadRule unloadRule_;
    std::vector<Listener> listeners_;
};

}  // namespace Ext::Quelt3D::Cdn

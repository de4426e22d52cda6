/*
 * Keeps a table of named recipes and runs them to build root nodes, either at once or from a queue
 * that is advanced once a frame. Load only checks the name and queues it; AdvanceLoads later
 * passes it to LoadNow, which runs the recipe with a SceneBuilder and then finishes and releases
 * the roots together. A scene has no object of its own: it is the set of roots that carry its
 * name, plus an entry in the loaded list. One catalogue holds all this state.
 */
#include "platform/engine/scene/scenes.h"

#include <algorithm>
#include <map>

#include "platform/engine/scene/lifecycle.h"
#include "platform/runtime/log.h"

namespace Engine {
namespace {

struct Catalogue {
    std::map<std::string, SceneRecipe, std::less<>> recipes;
    std::string first;
    std::string current = "Untitled";
    std::vector<std::string> loaded;
    std::vector<Shared<SceneLoad>> loads;
};

Catalogue& TheCatalogue() {
    // Never freed, so code that runs during static destruction can still use it.
    static auto& catalogue = *new Catalogue;
    return catalogue;
}

SceneRecipe RecipeOf(const std::string& name) {
    const auto found = TheCatalogue().recipes.find(name);
    if (found == TheCatalogue().recipes.end()) throw ArgumentError("SCENE:NOT_FOUND:" + name);
    return found->second;
}

template <class Predicate>
std::vector<Ref<Node>> RootsWhere(Predicate matches) {
    // A copy, because DestroyNow takes roots out of the list that is walked here.
    std::vector<Ref<Node>> roots;
    for (const auto& root : Lifecycle::Roots()) {
        if (matches(root->SceneName())) roots.push_back(root.get());
    }
    return roots;
}

void DestroyAll(const std::vector<Ref<Node>>& roots) {
    for (const Ref<Node>& root : roots) {
        // Destroying one root may take a later one with it, so each reference is tested at its
        // turn.
        if (root) root->DestroyNow();
    }
}

}  // namespace

Builder SceneBuilder::Root(std::string name) {
    Node& root = Node::Insert(std::move(name), nullptr, Node::Kind::Rect, true);
    root.scene_ = scene_;
    roots_.push_back(root);
    return Builder(root);
}

void Scenes::Register(std::string name, SceneRecipe recipe) {
    Catalogue& catalogue = TheCatalogue();
    // Tested before the insertion, which also moves the name away. Registering a name again
    // replaces its recipe but leaves the first name as it is.
    if (catalogue.recipes.empty()) catalogue.first = name;
    catalogue.recipes.insert_or_assign(std::move(name), std::move(recipe));
}

const std::string& Scenes::First() {
    return TheCatalogue().first;
}

Shared<SceneLoad> Scenes::Load(std::string name, SceneMode mode) {
    // Called only for its exception, so that an unknown name fails at the caller and not in a
    // later frame.
    RecipeOf(name);
    return TheCatalogue().loads.emplace_back(MakeShared<SceneLoad>(std::move(name), mode));
}

void Scenes::LoadNow(const std::string& name, SceneMode mode) {
    // A copy, so the recipe may register scenes, even under its own name, while it runs. An
    // unknown name throws here, before any root is destroyed.
    const SceneRecipe recipe = RecipeOf(name);
    SceneBuilder scene(name);

    Catalogue& catalogue = TheCatalogue();
    if (mode == SceneMode::Single) {
        // Roots with an empty scene name belong to no scene and outlive a single load.
        DestroyAll(RootsWhere([](const std::string& owner) { return !owner.empty(); }));
        catalogue.loaded.clear();
        catalogue.current = scene.scene_;
    }

    try {
        recipe(scene);
    } catch (...) {
        DestroyAll(scene.roots_);
        throw;
    }
    catalogue.loaded.push_back(scene.scene_);

    // Every root is finished before the first is released. A release may destroy a later root,
    // hence the test in the second loop.
    for (const Ref<Node>& root : scene.roots_) Lifecycle::FinishBuilding(*root);
    for (const Ref<Node>& root : scene.roots_) {
        if (root) Lifecycle::Release(*root);
    }
}

void Scenes::Unload(std::string_view name) {
    if (!IsLoaded(name)) return;
    for (const Ref<Node>& root : RootsOf(name)) root->Destroy();
    // A scene that was loaded twice has two entries. Both go, as the roots of both copies share
    // the name.
    std::erase(TheCatalogue().loaded, std::string(name));
}

bool Scenes::IsLoaded(std::string_view name) {
    const auto& loaded = TheCatalogue().loaded;
    return std::find(loaded.begin(), loaded.end(), name) != loaded.end();
}

const std::string& Scenes::Current() {
    return TheCatalogue().current;
}

std::vector<Ref<Node>> Scenes::RootsOf(std::string_view name) {
    return RootsWhere([name](const std::string& owner) { return owner == name; });
}

void Scenes::AdvanceLoads() {
    auto& loads = TheCatalogue().loads;
    // A recipe may queue another load, which can move the vector's storage. The fixed count and
    // the copied pointer allow for that: if the first of two loads adds a third, the third waits
    // for the next call.
    for (size_t i = 0, count = loads.size(); i < count; ++i) {
        const Shared<SceneLoad> load = loads[i];
        load->progress_ = SceneLoad::HELD_PROGRESS;
        if (!load->activationAllowed_) continue;
        Log::Guard([&] { LoadNow(load->name_, load->mode_); });
        // Reached even when the recipe threw, so whoever waits for the load goes on and it is not
        // tried again.
        load->progress_ = 1;
    }

    // A held load that nobody refers to can never be activated.
    std::erase_if(loads, [](const Shared<SceneLoad>& load) {
        // A count of 1 is the queue's own reference; the copy made in the loop above is gone by
        // now.
        return load->IsDone() || (!load->activationAllowed_ && load.use_count() == 1);
    });
}

void Scenes::Reset() {
    TheCatalogue() = {};
}

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "platform/engine/graphics/backdrop_blur.h"

/// Asks the manager named `target` for its blur for as long as it is enabled.
class BackdropBlurAutoObject : public Engine::Component {
public:
    // Set by the scene.
    std::string target;

    const std::string& Target() const { return target; }
    void SetTarget(std::string name) { target = std::move(name); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Keeps a blur effect on exactly while some object uses it. It is known by its node's name; a later manager of the
/// same name takes its place.
class BackdropBlurAutoManager : public Engine::Component {
public:
    using Object = Engine::Ref<BackdropBlurAutoObject>;

    // Set by the scene.
    Engine::Ref<Engine::BackdropBlur> target;

    static Engine::Ref<BackdropBlurAutoManager> GetInstance(const std::string& name);
    static std::vector<Engine::Ref<BackdropBlurAutoManager>> GetInstances();

    /// Each tells whether it changed the set of users.
    bool Use(const Object& obj);
    bool Unuse(const Object& obj);
    void UpdateEnable();

    int Count() const { return static_cast<int>(objects_.size()); }
    bool Contains(const Object& obj) const;
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

    Engine::Ref<Engine::BackdropBlur> Target() const { return target; }
    void SetTarget(Engine::Ref<Engine::BackdropBlur> effect) { target = std::move(effect); }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    std::vector<Object> objects_;
};

/// Writes its own values to a blur effect late in each frame, so that a view or a clip can drive the blur.
class BackdropBlurLinker : public Engine::Component {
public:
    // Set by the scene.
    Engine::Ref<Engine::BackdropBlur> target;
    float radius = 2.5f;
    float downsample = 1;  ///< This and `iterations` reach only an effect in the manual mode.
    int iterations = 1;

    void Apply();
    /// Takes the effect's values.
    void Restore();

    Engine::Ref<Engine::BackdropBlur> Target() const { return target; }
    void SetTarget(Engine::Ref<Engine::BackdropBlur> effect) { target = std::move(effect); }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float Downsample() const { return downsample; }
    void SetDownsample(float value) { downsample = value; }
    int Iterations() const { return iterations; }
    void SetIterations(int value) { iterations = value; }

protected:
    void LateEachFrame() override { Apply(); }
};

/*
 * Keeps the process-wide factories that turn a record's type number into a component and make the
 * objects of a tree. Mount fills the slots of the built-in types, AddComponentAllocator fills one
 * more, and readers fetch them by number. An empty function marks a free slot.
 */
#include <array>

#include "atlas/components.h"
#include "atlas/context.h"

namespace SpriteAtlas {
namespace {

constexpr int COMPONENT_TYPES = 32;

struct Factories {
    Context::ObjectAllocator objectAllocator;
    std::array<Context::ComponentAllocator, COMPONENT_TYPES> componentAllocators;
};

/// Never destroyed: a loader's worker may still be reading when the process ends.
Factories& TheFactories() {
    static auto& factories = *new Factories;
    return factories;
}

Context::ComponentAllocator* Slot(int type) {
    // Null outside 0..31, which the callers take as nothing to do or nothing found.
    return type >= 0 && type < COMPONENT_TYPES ? &TheFactories().componentAllocators[type] : nullptr;
}

template <class... Components>
void AddAll() {
    (Context::AddComponentAllocator<Components>(Components::TYPE), ...);
}

}  // namespace

void Context::Mount() {
    // Calling it again without Unmount throws at the first type, whose slot is already taken.
    AddAll<AttributeComponent, ValuesComponent, ScriptComponent, BytesComponent, RectComponent, SpriteComponent,
           EffectComponent, AddBoundComponent, VectorComponent>();
}

void Context::Unmount() {
    // Drops the object allocator and allocators added by others too, not only what Mount
    // registered.
    TheFactories() = {};
}

void Context::AddComponentAllocator(int type, ComponentAllocator allocator) {
    ComponentAllocator* slot = Slot(type);
    if (!slot) return;
    if (*slot) throw Engine::Error("DUPLICATE_REGIST_ALLOCATOR:" + std::to_string(type));
    *slot = std::move(allocator);
}

void Context::RemoveComponentAllocator(int type) {
    if (ComponentAllocator* slot = Slot(type)) *slot = nullptr;
}

void Context::ClearComponentAllocators() {
    TheFactories().componentAllocators = {};
}

Context::ComponentAllocator Context::GetComponentAllocator(int type) {
    // Gives an empty function for a free slot or a number out of range, so test it before calling.
    return Slot(type) ? *Slot(type) : nullptr;
}

void Context::SetObjectAllocator(ObjectAllocator objAllocator) {
    TheFactories().objectAllocator = std::move(objAllocator);
}

std::unique_ptr<Object> Context::AllocObject() {
    const ObjectAllocator& allocate = TheFactories().objectAllocator;
    std::unique_ptr<Object> object = allocate ? allocate() : std::make_unique<Object>();
    // A custom allocator may return null; it is stopped here, before ReadObjects uses the object.
    if (!object) Engine::ThrowNull("Context::AllocObject");
    return object;
}

}  // namespace SpriteAtlas

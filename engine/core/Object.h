#pragma once
// Base of everything a scene holds (scene objects and components) and of assets
// that can be referenced weakly. Each live Object owns one slot in a process-wide
// table; a Ref<T> names the slot and its generation, so it reads as empty the moment
// the object is gone ("destroyed counts as missing").

#include "engine/core/Log.h"

#include <cstdint>
#include <string>

namespace eng {

class TypeInfo;

class Object : public LogContext {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    // Process-unique id of this object (never reused while the process runs).
    uint64_t InstanceId() const { return instanceId; }
    uint32_t SlotIndex() const { return slot; }
    uint32_t SlotGeneration() const;

    // The registered type of the object; set when it is created through the registry
    // or AddComponent<T>. Falls back to a type made from the C++ type name.
    const TypeInfo& Type() const;
    void SetType(const TypeInfo* t) { type = t; }

    // Name used in log lines and messages.
    virtual std::string GetName() const { return {}; }
    std::string DescribeForLog() const override;

    // True once Destroy was requested; the object still exists until the end of frame.
    bool IsDestroyRequested() const { return destroyRequested; }

protected:
    bool destroyRequested = false;
    friend class World;

private:
    const TypeInfo* type = nullptr;
    uint64_t instanceId = 0;
    uint32_t slot = 0;
};

namespace detail {
// The slot table behind Ref<T>. Main thread only.
struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};
Object* SlotLookup(uint32_t index, uint32_t generation);
uint32_t SlotGenerationOf(uint32_t index);
} // namespace detail

} // namespace eng

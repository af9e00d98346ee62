#include "engine/core/Object.h"
// The slot table and type of Object (engine/core/Object.h): built with the kernel,
// since an object names its type through the registry.

#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace eng {
namespace {

struct SlotTable {
    std::vector<detail::Slot> slots{1};  // slot 0 is the null slot
    uint32_t freeHead = 0;
    uint64_t nextId = 1;
};

SlotTable& Table() {
    static SlotTable t;
    return t;
}

} // namespace

namespace detail {
Object* SlotLookup(uint32_t index, uint32_t generation) {
    SlotTable& t = Table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.ptr : nullptr;
}
uint32_t SlotGenerationOf(uint32_t index) { return Table().slots[index].generation; }
} // namespace detail

Object::Object() {
    SlotTable& t = Table();
    instanceId = t.nextId++;
    if (t.freeHead != 0) {
        slot = t.freeHead;
        t.freeHead = t.slots[slot].nextFree;
    } else {
        slot = (uint32_t)t.slots.size();
        t.slots.emplace_back();
    }
    t.slots[slot].ptr = this;
    t.slots[slot].nextFree = 0;
}

Object::~Object() {
    SlotTable& t = Table();
    detail::Slot& s = t.slots[slot];
    s.ptr = nullptr;
    s.generation++;
    if (s.generation == 0) s.generation = 1;  // 0 never names a live target
    s.nextFree = t.freeHead;
    t.freeHead = slot;
}

uint32_t Object::SlotGeneration() const { return detail::SlotGenerationOf(slot); }

const TypeInfo& Object::Type() const {
    if (type) return *type;
    return TypeInfo::ForUnregistered(typeid(*this));
}

std::string Object::DescribeForLog() const {
    std::string n = GetName();
    std::string t = Type().ShortName();
    return n.empty() ? t : n + " (" + t + ")";
}

} // namespace eng

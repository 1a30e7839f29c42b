#include "engine/core/Object.h"

#include <vector>

#include "Lifecycle.h"

namespace engine {
namespace {

// The handle table: one slot per live object; a freed slot's generation moves on so that old
// handles to it never resolve again.
struct Slot {
    Object* Target = nullptr;
    std::uint32_t Generation = 1;
};

struct HandleTable {
    std::vector<Slot> Slots;
    std::vector<std::uint32_t> Free;
    std::size_t Live = 0;
    std::uint64_t NextInstanceId = 1;
};

// Never destroyed: objects, and the handles that name them, are held by other statics (the game's
// registry of services, the scenes) whose destructors may run after this file's at process exit, and
// a handle must still resolve (to null, or to an object not yet gone) then. The table itself is
// reachable to the end, so it is not a leak.
HandleTable& Table() {
    static HandleTable* table = new HandleTable();
    return *table;
}

}  // namespace

Object::Object() {
    HandleTable& table = Table();
    std::uint32_t index;
    if (!table.Free.empty()) {
        index = table.Free.back();
        table.Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.Slots.size());
        table.Slots.push_back({});
    }
    Slot& slot = table.Slots[index];
    slot.Target = this;
    _handle = {index, slot.Generation};
    _instanceId = table.NextInstanceId++;
    ++table.Live;
}

Object::~Object() {
    HandleTable& table = Table();
    Slot& slot = table.Slots[_handle.Index];
    slot.Target = nullptr;
    if (++slot.Generation == 0) {
        slot.Generation = 1;  // never hand out the null generation
    }
    table.Free.push_back(_handle.Index);
    --table.Live;
}

Object* Object::Resolve(Handle handle) {
    if (handle.Generation == 0) {
        return nullptr;
    }
    const HandleTable& table = Table();
    if (handle.Index >= table.Slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.Slots[handle.Index];
    return slot.Generation == handle.Generation ? slot.Target : nullptr;
}

std::size_t Object::LiveCount() { return Table().Live; }

void Object::Destroy(Object* object) {
    if (object != nullptr) {
        Lifecycle::QueueDestroy(*object);
    }
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object != nullptr) {
        Lifecycle::QueueDestroy(*object, delaySeconds);
    }
}

}  // namespace engine

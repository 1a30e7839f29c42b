#pragma once
// Object: the base of everything a Ref<T> can point at (game objects and their components).
//
// Every live Object owns one slot in the handle table: an {index, generation} pair. When the object
// is deleted its slot's generation moves on, so every Ref to it reads as null from then on, also after
// the slot has been reused by a new object.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class ObjectTemplate;
class Transform;
struct Quaternion;
struct Vector3;

struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;  // 0 is the null handle

    bool IsNull() const { return Generation == 0; }
    bool operator==(const Handle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Handle GetHandle() const { return _handle; }
    // Unique for the whole run (never reused, unlike handle slots).
    std::uint64_t InstanceId() const { return _instanceId; }

    // Queues `object` (a GameObject with its children, or one component) for deletion at the end of
    // the frame, after OnDisable and OnDestroy. Null or an already queued object does nothing.
    static void Destroy(Object* object);
    // The same after `delaySeconds` of game time.
    static void Destroy(Object* object, float delaySeconds);
    // Moves a root object (or the root of a child's hierarchy) into the kept scene, which survives
    // scene loads.
    static void DontDestroyOnLoad(Object* object);
    // Copies a template into the active scene (under `parent` when given) at a world position and
    // rotation; its components wake (Awake, OnEnable) before this returns.
    static GameObject* Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);

    // The first live component of type T in the loaded scenes (kept scene last), or null.
    // Defined in SceneManager.h.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // The object behind a handle, or null once it has been deleted.
    static Object* Resolve(Handle handle);
    // How many objects are alive (for tests and leak checks).
    static std::size_t LiveCount();

protected:
    std::string _name;

private:
    Handle _handle;
    std::uint64_t _instanceId;
};

}  // namespace engine

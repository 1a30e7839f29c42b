#pragma once
// SceneBuilder (engine-private): turns scene files and object templates into live objects.
//
// A build is all or nothing, in three passes over one batch of objects:
//   1. create every GameObject of the file (and of every template placed in it), set its active
//      flag, layer, tag, local transform and parent, and attach its components without running any
//      lifecycle;
//   2. read every component's fields, then the placements' overrides (innermost template first);
//      references resolve here, when every object and component of the batch exists;
//   3. only if nothing failed: wake the new roots (Awake then OnEnable, parents before children), so
//      an Awake sees every field and reference of the batch already set.
// On a fault the batch is deleted without any lifecycle call (nothing woke) and one error comes back:
//   "<file>: object "<id>": <ComponentType>.<field>: <reason>"  (a field)
//   "<file>: object "<id>": <reason>"                           (an object)
//   "<file>: <reason>"                                          (the file)
// where <file> is relative to the assets root and <id> is the id as written in that file.
//
// Ids and references: ids are unique per file. A placement {"id": "gate", "template": "Gate"} gives
// the template's root the id "gate" and its other objects "gate/<their id>"; a reference written
// inside a template looks in its own instance first, then outwards. "#id" names an object (a
// Ref<GameObject> gets it, a Ref<Transform> its Transform, any other Ref the first component of the
// field's type); "#id/ComponentType" names the component with that registered type name.

#include <string>
#include <vector>

#include "ContentDefs.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class ObjectTemplate;
class Scene;
class Transform;

class SceneBuilder {
public:
    // Where Instantiate puts a template's root, in world space.
    struct WorldPose {
        Vector3 Position;
        Quaternion Rotation;
    };

    // Builds the scene file at `relativePath` (relative to the assets root) into `scene` and wakes
    // it. The file's "name", when given, becomes the scene's name.
    static bool BuildScene(const std::string& relativePath, Scene& scene, std::string& error);

    // Copies `original` into `scene` under `parent` (null: at the scene's root) and wakes it. The root
    // keeps the template's local transform, or takes `pose` (world values) when given. Null on a
    // fault, with `error` set and nothing left behind.
    static GameObject* InstantiateTemplate(const ObjectTemplate& original, Scene& scene, Transform* parent,
                                           std::string& error, const WorldPose* pose = nullptr);

    // Checks, without creating anything, that every component type named in `objects` (entries and
    // override keys) is registered. For loading templates, so that a typo shows at load time.
    static bool CheckComponentTypes(const std::vector<ObjectDef>& objects, const std::string& file,
                                    std::string& error);

private:
    class Batch;

    // Scene befriends this class; these are the only places that reach into it.
    static void DiscardObjects(Scene& scene, const std::vector<GameObject*>& objects);
    static void SetSceneName(Scene& scene, const std::string& name);
};

}  // namespace engine

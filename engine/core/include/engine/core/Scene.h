#pragma once
// Scene: one loaded scene and every object in it. The scene owns its objects (roots and their
// children); unloading it destroys them all. The kept scene holds the objects marked to survive loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, std::string path);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // -1 for the kept scene and for scenes made in code.
    int BuildIndex() const { return _buildIndex; }
    const std::string& Path() const { return _path; }
    // Wall-clock milliseconds that building this scene took.
    double LoadMilliseconds() const { return _loadMilliseconds; }

    std::vector<GameObject*> RootGameObjects() const;
    // Every object, children included, in creation order.
    std::vector<GameObject*> AllGameObjects() const;
    std::size_t ObjectCount() const { return _objects.size(); }
    // Internal to the engine: set by the scene manager once the scene is built.
    void SetLoadMilliseconds(double milliseconds) { _loadMilliseconds = milliseconds; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;
    friend class SceneBuilder;
    friend class Object;
    friend class Transform;

    // Moves `root` and everything below it into `target`, keeping creation order.
    static void MoveHierarchy(GameObject& root, Scene& target);

    std::string _name;
    int _buildIndex;
    std::string _path;
    double _loadMilliseconds = 0.0;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace engine

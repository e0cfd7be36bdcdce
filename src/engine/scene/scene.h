#pragma once

// What nearly every component's .cpp file needs: spawning, searching and scene loading, with the basics beside them.

#include <optional>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class StepList;

/// The service that owns every live node and takes the components through their steps. A scene is the template
/// "Scenes/" + its name, whose children become the top nodes.
class Scene {
public:
    Scene();
    ~Scene();

    const std::string& Name() const { return name; }
    /// The nameless node above the top nodes.
    Node& Root() { return *root; }
    static bool Exists(std::string_view sceneName);
    /// At the frame's end: destroys all but the kept nodes, creates the new ones, then starts them.
    void Load(std::string_view sceneName) { requested = sceneName; }
    /// Counts the scenes loaded, so that what must not outlive one can tell.
    int LoadCount() const { return loadCount; }

    /// Copies the tree under `parent` (empty: the top), with its own local pose unless a world position is given.
    Ref<Node> Instantiate(const Node& original, Ref<Node> parent, std::optional<Vec3> position = {});
    Ref<Node> NewNode(std::string_view nodeName, Ref<Node> parent);

    // The passes of the main loop.

    void StartPending();
    void RunSteps(Handler handler);
    /// Carries out the destructions and the scene load that were asked for.
    void EndFrame();
    /// Tells every component, then destroys everything.
    void Quit();

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void Delist(Component& component);
    void Detach(Component& component);
    void Demolish(Node& node);
    void SwitchOff(Node& node);
    void Finish(Node& node);
    void Bury(Node& node);
    void FlushDestruction();
    void DestroyTopNodes(bool keptToo);
    void Switch(const std::string& sceneName);

    std::string name;
    std::optional<std::string> requested;
    int loadCount = 0;
    std::unique_ptr<Node> root;
    std::vector<StepList> stepLists;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed, but possibly still on the call stack; freed at the frame's end.
    std::vector<std::unique_ptr<Object>> graveyard;
};

inline void LoadScene(std::string_view name) { Service<Scene>().Load(name); }
inline const std::string& SceneName() { return Service<Scene>().Name(); }

/// What to spawn: a template or its path.
struct TemplateRef {
    Ref<Template> source;

    TemplateRef(Ref<Template> source) : source(source) {}
    TemplateRef(const std::convertible_to<std::string_view> auto& path) : source(Load<Template>(path)) {}
};

namespace detail {
[[noreturn]] void FailNoComponent(const Node& node, const ClassInfo& info);

template <class T>
Ref<T> NodeAs(Ref<Node> node) {
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else {
        const Ref<T> component = node->Get<T>();
        if (!component) FailNoComponent(*node, ClassOf<T>());
        return component;
    }
}
}  // namespace detail

/// Spawns a template with its own local pose. Spawn<T> returns the T on its root, which must have one.
template <class T = Node>
Ref<T> Spawn(TemplateRef what, Ref<Node> parent = {}) {
    return detail::NodeAs<T>(Service<Scene>().Instantiate(what.source->Root(), parent));
}

/// Spawns a template at a world position, which it has before OnCreate runs.
template <class T = Node>
Ref<T> Spawn(TemplateRef what, Vec3 position, Ref<Node> parent = {}) {
    return detail::NodeAs<T>(Service<Scene>().Instantiate(what.source->Root(), parent, position));
}

/// Copies a live node, or the node of a component, with its fields, children, local pose and own activity.
/// References inside the copy point into the copy. Private fields, calls and routines are not copied.
template <class T>
Ref<T> Clone(Ref<T> original, Ref<Node> parent) {
    if constexpr (std::is_same_v<T, Node>) {
        return Service<Scene>().Instantiate(*original, parent);
    } else {
        return detail::NodeAs<T>(Service<Scene>().Instantiate(*original->node, parent));
    }
}

inline Ref<Node> NewNode(std::string_view name, Ref<Node> parent = {}) {
    return Service<Scene>().NewNode(name, parent);
}

/// These walk the whole scene: do not call them every step.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    return Service<Scene>().Root().GetInChildren<T>(inactive);
}
template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    return Service<Scene>().Root().GetAllInChildren<T>(inactive);
}

/// For the OnCreate of a manager that outlives scenes: the first one publishes itself and is kept, and true is
/// returned; a later one destroys its node.
template <class T>
bool KeepFirst(Ref<T>& instance, T* self) {
    if (instance && instance != self) {
        self->node->Destroy();
        return false;
    }
    instance = self;
    self->node->Keep();
    return true;
}

/*
 * Spawns copies of node trees, runs the components' step lists and carries out destruction and
 * scene changes at the frame's end. New components wait in `unstarted` until StartPending, which
 * comes before every pass. What is destroyed goes through two stages: the doomed lists hold what
 * has yet to take its last steps, the graveyard what has taken them but is not yet freed. EndFrame
 * keeps the order start, destroy, switch scene, free, so that the old scene's nodes are freed in
 * the same frame.
 */
#include "engine/scene/scene.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/scene/cloner.h"
#include "engine/scene/step_list.h"

static std::string PathOfScene(std::string_view name) { return fmt::format("Scenes/{}", name); }

// RunSteps uses the handler's value as an index into `stepLists`, so the lists must stand here in
// the order of the Handler values.
Scene::Scene()
    : root(new Node), stepLists{StepList(Handler::OnStep), StepList(Handler::OnFrame), StepList(Handler::OnLateFrame)} {
    root->active = true;
}

Scene::~Scene() = default;

bool Scene::Exists(std::string_view sceneName) {
    return Service<AssetFolders>().Find(PathOfScene(sceneName) + ".yaml").has_value();
}

Ref<Node> Scene::Instantiate(const Node& original, Ref<Node> parent, std::optional<Vec3> position) {
    // The tree takes over ownership here; Bury takes the bare pointer back when it puts the node
    // in the graveyard.
    Node& node = *Cloner::Copy(original).release();
    node.Link(parent ? parent.Get() : root.get());
    // This is a world position, so it can be set only once the parent is linked.
    if (position) node.SetPosition(*position);
    node.InheritFate();
    node.UpdateActivity();
    return &node;
}

Ref<Node> Scene::NewNode(std::string_view nodeName, Ref<Node> parent) {
    Node blank;
    blank.name = nodeName;
    return Instantiate(blank, parent);
}

void Scene::Enlist(Component& component) {
    if (!component.started) unstarted.push_back(&component);
    for (StepList& list : stepLists) list.Add(component);
}

void Scene::Delist(Component& component) {
    for (StepList& list : stepLists) list.Remove(component);
}

void Scene::StartPending() {
    auto order = [](Ref<Component> component) { return component->Class().order; };
    // Starting a component may enlist more, so batches are taken until none is left. Class order
    // holds within a batch only: a component of order -1 spawned while one of order 0 starts waits
    // for the next batch.
    while (!unstarted.empty()) {
        auto batch = std::exchange(unstarted, {});
        // The sort reads the class through each reference, so the dead ones must go first. One may
        // still die while the batch runs, hence the test before EnsureStarted.
        EraseDead(batch);
        if (!std::ranges::is_sorted(batch, {}, order)) std::ranges::stable_sort(batch, {}, order);
        for (Ref<Component> component : batch) {
            if (component) component->EnsureStarted();
        }
    }
}

void Scene::RunSteps(Handler handler) {
    StartPending();
    stepLists[static_cast<int>(handler)].Run();
}

void Scene::EndFrame() {
    StartPending();
    FlushDestruction();
    // Emptied before the switch, so that a Load called by a component that starts during it is
    // kept for the next frame's end.
    const auto next = std::exchange(requested, {});
    if (next) Switch(*next);
    graveyard.clear();
#ifdef __GLIBC__
    // The old scene's memory goes back to the system: kept, its scattered free pieces would make the process a little
    // larger with every run.
    if (next) malloc_trim(0);
#endif
}

void Scene::FlushDestruction() {
    // Last steps may doom further nodes and components, so this repeats until both lists stay
    // empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (Ref<Component> component : std::exchange(doomedComponents, {})) {
            if (component) Detach(*component);
        }
        // All of them are told before any is gone, so that their last steps may still use each other.
        const auto nodes = std::exchange(doomedNodes, {});
        for (auto stage : {&Scene::SwitchOff, &Scene::Finish, &Scene::Bury}) {
            for (Ref<Node> node : nodes) {
                if (node) (this->*stage)(*node);
            }
        }
    }
}

void Scene::Detach(Component& component) {
    component.SetEnabled(false);
    component.Finish();
    component.Retire();
    auto& siblings = component.node->components;
    const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, which would otherwise delete a component that may still be
    // running.
    graveyard.push_back(std::move(*owned));
    siblings.erase(owned);
    component.node->RecountHandlers();
}

void Scene::Demolish(Node& node) {
    node.doomed = true;
    node.InheritFate();
    SwitchOff(node);
    Finish(node);
    // A last step may have led to this node's burial already; a second one would put it in the
    // graveyard twice and free it twice.
    if (Resolve(node.GetHandle())) Bury(node);
}

void Scene::SwitchOff(Node& node) { node.SetActive(false); }

void Scene::Finish(Node& node) {
    // By index, since finishing a component may add others. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < node.components.size(); ++i) node.components[i]->Finish();
    for (Ref<Node> child : node.ChildList()) {
        if (child && child->dying) Finish(*child);
    }
}

void Scene::Bury(Node& node) {
    SwitchOff(node);  // A last step may have switched it on again.
    auto retire = [](auto& self, Node& buried) -> void {
        buried.Retire();
        for (const auto& component : buried.components) component->Retire();
        for (Node* child : buried.children) self(self, *child);
    };
    retire(retire, node);
    node.Link(nullptr);
    graveyard.emplace_back(&node);
}

void Scene::Switch(const std::string& sceneName) {
    std::unique_ptr<Node> fresh;
    // The new scene is loaded before anything is destroyed: if that fails, the error is logged and
    // the current scene goes on.
    try {
        fresh = Cloner::Copy(::Load<Template>(PathOfScene(sceneName))->Root());
    } catch (const std::exception& fault) {
        return LogError("cannot load the scene {}: {}", sceneName, fault.what());
    }

    DestroyTopNodes(false);
    // Set after the destruction, so that the last steps of the old nodes still see the old scene's
    // name.
    name = sceneName;
    ++loadCount;

    std::vector<Component*> components;
    // The loop walks a copy of the list, since linking a node to the root takes it away from
    // `fresh`.
    for (Node* node : std::vector(fresh->children)) {
        node->Link(root.get());
        if (node->activeSelf) node->Switch(true, components);
    }
    // Done once for the components of all top nodes, when the whole scene is linked, rather than
    // node by node.
    Node::ReconcileInOrder(components);
    StartPending();
    FlushDestruction();
}

void Scene::DestroyTopNodes(bool keptToo) {
    // What the last steps of these nodes spawn goes as well.
    do {
        FlushDestruction();
        for (Node* node : root->children) {
            if (keptToo || !node->kept) node->Destroy();
        }
    } while (!doomedNodes.empty());
}

void Scene::Quit() {
    for (Ref<Component> component : root->GetAllInChildren<Component>(Inactive::Include)) {
        if (component && component->created && !component->dying) component->Guarded([&] { component->OnQuit(); });
    }
    DestroyTopNodes(true);
    // Last steps may have asked for a scene; that request is dropped.
    requested.reset();
    graveyard.clear();
}

void detail::FailNoComponent(const Node& node, const ClassInfo& info) { Fail("{} has no {}", node.Path(), info.name); }

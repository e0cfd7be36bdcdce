#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/reflect.h"
#include "engine/scene/layers.h"

class Component;
enum class Handler;

/// Whether a search also looks at inactive descendants.
enum class Inactive { Skip, Include };

/// A named place in the scene tree, with a transform, components and children. Made by Spawn, Clone or NewNode.
class Node final : public Object {
public:
    // `name` and `tag` are declared last, after the pose, which is read far more often.

    ~Node() override;

    /// Each node starts a cache line, in blocks of nodes (LineSlots): what a pose needs then takes four lines, the
    /// four that drawing fetches ahead, and the nodes that a picture visits lie on few pages.
    static void* operator new(size_t size);
    static void operator delete(void* place, size_t size) noexcept;

    /// "Canvas/panel/title"
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    /// Set it before the node's colliders are enabled.
    void SetLayer(Layer newLayer) { layer = newLayer; }

    // Activity

    /// The node's own switch, and whether it and all its ancestors are on.
    bool ActiveSelf() const { return activeSelf; }
    bool Active() const { return active; }
    void SetActive(bool on);

    // Tree

    /// Empty at the top of the scene.
    Ref<Node> Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// The live list: take ChildList instead if the loop may add, move or remove children.
    const std::vector<Node*>& Children() const { return children; }
    std::vector<Ref<Node>> ChildList() const { return {children.begin(), children.end()}; }
    /// The node at a path of names below this one, active or not; empty if there is none.
    Ref<Node> Find(std::string_view path) const;
    /// Becomes the last child and keeps its world pose. An empty parent is the top of the scene.
    void SetParent(Ref<Node> newParent);
    /// The same, keeping its local pose.
    void SetParentKeepingLocal(Ref<Node> newParent);
    int SiblingIndex() const;
    /// Clamped. In the interface, later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::ssize(parent->children)); }
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    // Components. T is a class, matching those derived from it too, or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    Ref<T> Get() const {
        return Ref<T>(FindComponent(Matcher<T>()));
    }
    /// The searches go depth-first and start with the node itself.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>(FindInChildren(Matcher<T>(), inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (Handle handle : FindAllInChildren(Matcher<T>(), inactive)) found.emplace_back(handle);
        return found;
    }
    template <class T>
    Ref<T> GetInParents() const {
        return Ref<T>(FindInParents(Matcher<T>()));
    }
    /// `prepare` sets the new component's fields before its OnCreate and OnEnable.
    template <class T, class Prepare = void (*)(T&)>
    Ref<T> Add(Prepare&& prepare = [](T&) {}) {
        T& component = static_cast<T&>(Attach(ClassOf<T>()));
        prepare(component);
        Wake(component);
        return &component;
    }
    /// Calls the registered operation of that name on every component that has it; false if none has.
    bool Send(std::string_view operation, std::span<const std::string> arguments = {});

    /// What a search looks for: a registered class, or any component that passes a test.
    struct Match {
        const ClassInfo* info = nullptr;
        bool (*test)(Object&) = nullptr;

        bool operator()(Object& object) const { return info ? object.Class().IsA(*info) : test(object); }
    };
    Handle FindComponent(Match match) const;
    Handle FindInChildren(Match match, Inactive inactive) const;
    std::vector<Handle> FindAllInChildren(Match match, Inactive inactive) const;
    Handle FindInParents(Match match) const;
    /// Whether any of its components overrides that step or event.
    bool Handles(Handler handler) const { return handled >> static_cast<int>(handler) & 1; }

    // Transform. Angles are degrees about z.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    float LocalAngle() const { return AngleOf(localRotation * Axis::right); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngle(float angle) { SetLocalRotation(RotationZ(angle)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Pose& WorldPose() const {
        if (stale) Refresh();
        return world;
    }
    Vec3 Position() const { return WorldPose().origin; }
    Quat Rotation() const;
    /// The product of the scales down to this node.
    Vec3 WorldScale() const;
    float Angle() const { return AngleOf(Right()); }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    void SetPosition(Vec3 position);
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void SetRotation(Quat rotation);
    void SetAngle(float angle) { SetRotation(RotationZ(angle)); }
    void Rotate(float angle) { SetLocalRotation(glm::normalize(localRotation * RotationZ(angle))); }
    /// Turns about z until the node's x axis, or its y axis, points that way. A zero direction changes nothing.
    void SetRight(Vec2 direction);
    void SetUp(Vec2 direction) { SetRight({direction.y, -direction.x}); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldPose().Point(localPoint); }
    /// Along an axis of zero scale the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The world pose in the current picture, blended between the last two steps or frames in which the node moved.
    const Pose& DrawnPose() const;
    /// Where the node appears at the current frame: what a camera follows, so as not to judder against it.
    Vec3 ShownPosition() const;
    /// Asks the processor to start fetching what DrawnPose reads, for a loop over many nodes to call a few ahead.
    void PrefetchPose() const {
        const char* const end = reinterpret_cast<const char*>(&drawn + 1);
        for (const char* line = reinterpret_cast<const char*>(&parent); line < end; line += 64)
            __builtin_prefetch(line);
    }
    /// The same for its parent's, once its own have come.
    void PrefetchParentPose() const {
        if (parent) parent->PrefetchPose();
    }
    /// The same for what a move reads and writes: the pose, the motion and the list of components.
    void PrefetchMove() const {
        const char* const end = reinterpret_cast<const char*>(&localRotation + 1);
        for (const char* line = reinterpret_cast<const char*>(&parent); line < end; line += 64)
            __builtin_prefetch(line);
    }
    /// Makes the moves of this step or frame a jump. Spawns, activations and long moves are jumps by themselves.
    void Snap();

    // Lifetime

    /// From now on the node and its descendants get no start, step, contact or call; at the frame's end they go.
    void Destroy();
    /// The same after a while of game time. It replaces an earlier timed destruction.
    void DestroyAfter(float seconds);
    /// References are dead when this returns.
    void DestroyNow();
    void DestroyChildren();
    bool Dying() const { return dying; }
    /// Moves the node to the top of the scene, where it outlives scene loads.
    void Keep();
    /// Ends the delayed calls, routines, tweens and timed destruction of the node and its descendants.
    void CancelPending();
    /// Counts CancelPending, so that what was begun before it can tell.
    uint32_t Epoch() const { return epoch; }
    /// Whether the node with that handle lives, is not dying and is still in that epoch. It reads the node's slot in
    /// the table of objects, not the node: every frame asks it of the owner of each tween.
    static bool LivesIn(Handle node, uint32_t epoch) { return HasStanding(node, epoch << 1); }

private:
    friend class Cloner;
    friend class Component;
    friend class Scene;
    friend class Scheduler;
    friend class TreeBuilder;

    /// Where the node was when the latest step or frame that moved it began.
    struct Motion {
        Vec3 position;
        Quat rotation;
        uint32_t tick = 0;
        bool inStep = false;
        bool jumped = true;
    };
    enum Staleness : uint8_t { staleOrigin = 1, staleAxes = 2 };
    /// The bit of `hearsMoves` that stands for all components after the first fifteen.
    static constexpr size_t laterHearMoves = 15;

    template <class T>
    static Match Matcher() {
        if constexpr (std::is_base_of_v<Object, T>) {
            return {.info = &ClassOf<T>()};
        } else {
            return {.test = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
        }
    }

    Node();
    Component& Attach(const ClassInfo& info);
    void Wake(Component& component);
    void Link(Node* newParent);
    void Reparent(Ref<Node> newParent, bool keepWorldPose);
    void UpdateActivity();
    void Switch(bool on, std::vector<Component*>& affected);
    static void ReconcileInOrder(std::vector<Component*>& affected);
    void InheritFate();
    /// After `dying` or `epoch` changed: the slot keeps the epoch, counted modulo 2^31, above a bit for dying.
    void NoteStanding() { SetStanding(epoch << 1 | uint32_t(dying)); }
    void CollectInChildren(Match match, Inactive inactive, std::vector<Handle>& found) const;

    void RememberMotion();
    bool Blends() const;
    void MarkStale(uint8_t parts);
    /// Tells its components that it moved, and marks the children stale.
    void Moved(uint8_t parts);
    void MarkChildrenStale(uint8_t parts);
    /// After a component has been taken off.
    void RecountHandlers();
    void NoteHandlers(size_t index, uint32_t handlers);
    void Refresh() const;
    void LookAtOwnAxes() const;
    Vec3 BlendedPosition(float stepBlend, float frameBlend) const;

    // What drawing and moving read comes first, so that a node's pose takes few cache lines; so does `dying`, which
    // every frame reads of the owner of each delayed call and routine. A tween asks the node's slot instead.
    Node* parent = nullptr;
    mutable uint32_t drawnPicture = 0;
    Layer layer;
    mutable uint8_t stale = staleOrigin | staleAxes;
    mutable uint8_t staleBelow = 0;  ///< What is known to be stale in every child, which spares a move the visits.
    mutable bool plainAxes = true;   ///< The world axes are the identity, as those of most holders are.
    mutable bool drawnBlended = false;
    mutable bool drawnPlain = true;  ///< The drawn axes are the identity.
    /// What drawing knows of its own rotation and scale, kept while they stay: whether they are yet to be looked at
    /// again, whether they are neither turned nor scaled, and whether they are not turned.
    mutable bool ownStale = true;
    mutable bool ownPlain = true;
    mutable bool ownUnturned = true;
    bool dying = false;  ///< Its own destruction was asked for, or an ancestor's.
    /// Which of its components hear of its moves, by their places. A move reads only those, not every component's
    /// class.
    uint16_t hearsMoves = 0;
    uint32_t epoch = 0;
    std::vector<std::unique_ptr<Component>> components;
    // A move reads and writes the lines up to here, a pose that is asked for the first two.
    mutable Pose world;
    Motion motion;
    Vec3 localPosition;
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Pose drawn;
    // The four lines of the pose end here.
    uint32_t handled = 0;  ///< The steps and events that its components override.

    std::vector<Node*> children;  ///< Owned.
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;  ///< Its own destruction was asked for.
    bool kept = false;
    uint64_t destruction = 0;      ///< The timed destruction that counts.
    mutable Node* copy = nullptr;  ///< While the node is being cloned.

public:
    std::string name;
    std::string tag;
};

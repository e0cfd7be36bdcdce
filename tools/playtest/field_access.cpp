/*
 * Turns a dotted name into a type and an address inside the running scene, then prints, parses or
 * compares the value there through the game's reflection data. A Place does the walking: it finds
 * the component, enters its first field, and follows each further step. A node's position, scale
 * and active state have no address, so Place works on copies and Set hands changes back through
 * the node's setters. A malformed or unknown name ends in Fail, while one whose target is missing
 * for now throws Absent, so callers can tell the two apart.
 */
#include "playtest/field_access.h"

#include <compare>

#include "engine/scene/scene.h"

namespace {

Component& FirstComponent(std::string_view className) {
    const ClassInfo* info = ClassInfo::Find(className);
    if (!info || !info->IsA(ClassOf<Component>())) Fail("there is no component class {}", className);
    // The first pass takes active components only; inactive ones count only if it finds none.
    for (Inactive inactive : {Inactive::Skip, Inactive::Include})
        if (const Ref<Component> found{Service<Scene>().Root().FindInChildren({info}, inactive)}) return *found;
    throw Absent(fmt::format("the scene has no {}", className));
}

/// The value that a dotted name leads to.
class Place {
public:
    // Points into a live object, or into this Place's own copies below. A copied Place would still
    // point into the old one, so copying is deleted; use it at once, before the scene can change.
    const Type* type = nullptr;
    void* value = nullptr;

    explicit Place(std::string_view name) {
        const auto steps = Split(name, '.');
        if (steps.size() < 2) Fail("expected Class.field, not {}", name);
        // The first two steps go together because position, scale and active belong to the node
        // and are not found as ordinary fields.
        EnterObject(FirstComponent(steps[0]), steps[1]);
        for (std::string_view step : std::span(steps).subspan(2)) Enter(step);
    }
    Place(const Place&) = delete;

    std::string Print() const { return PrintValue(*type, value); }

    void Set(std::string_view text) {
        if (!ParseValue(*type, value, text)) Fail("expected {}, not {}", Expectation(*type), text);
        if (!node) return;
        // The text was parsed into a copy, so the node has yet to hear of it. Setting position.x
        // to 5 on a node at (1, 2, 3) makes the copy (5, 2, 3), and the whole vector is set. The
        // two other copies are unchanged and call no setter.
        if (position != node->Position()) node->SetPosition(position);
        if (scale != node->LocalScale()) node->SetLocalScale(scale);
        if (active != node->Active()) node->SetActive(active);
    }

private:
    template <class T>
    void PointAt(T& target) {
        type = &TypeOf<T>();
        value = &target;
    }

    void Enter(std::string_view step) {
        // Only a single letter is looked up: "xy" would be found at 0 and pass for x. Anything
        // else gives npos, which fails both limits below, and z gives 2, which a Vec2 refuses.
        const size_t axis = step.size() == 1 ? std::string_view("xyz").find(step) : step.npos;
        if (type->kind == Kind::Struct) {
            EnterField(type->target(), value, step);
        } else if (type->kind == Kind::Ref) {
            Object* target = Resolve(*static_cast<Handle*>(value));
            if (!target) throw Absent(fmt::format("the reference before {} is empty", step));
            EnterObject(*target, step);
        } else if (const auto index = ParseNumber<int>(step); index && type->kind == Kind::List) {
            // A negative index becomes a huge size_t and is refused by the same test.
            if (size_t(*index) >= type->count(value)) throw Absent(fmt::format("the list has no item {}", step));
            // The address comes first, since it needs the list's type, which the next line
            // replaces by the element's.
            value = type->at(value, *index);
            type = type->element;
        } else if ((type->kind == Kind::Vec2 && axis < 2) || (type->kind == Kind::Vec3 && axis < 3)) {
            PointAt(static_cast<float*>(value)[axis]);
        } else {
            Fail("there is no {} in {}", step, Expectation(*type));
        }
    }

    void EnterObject(Object& object, std::string_view step) {
        if (step == "position" || step == "scale" || step == "active") {
            auto* component = dynamic_cast<Component*>(&object);
            // A component's own field of that name wins over its node's. A node stays set for
            // good, because the copies lead on to no other object.
            node = !component                       ? dynamic_cast<Node*>(&object)
                   : object.Class().FindField(step) ? nullptr
                                                    : component->node;
        }
        if (!node) return EnterField(object.Class(), &object, step);
        position = node->Position();
        scale = node->LocalScale();
        active = node->Active();
        if (step == "active") return PointAt(active);
        step == "position" ? PointAt(position) : PointAt(scale);
    }

    void EnterField(const ClassInfo& info, void* owner, std::string_view step) {
        const Field* field = info.FindField(step);
        if (!field) Fail("{} has no field {}", info.name, step);
        type = &field->GetType();
        value = field->Address(owner);
    }

    // Copies of what a node has no fields for.
    Node* node = nullptr;
    Vec3 position;
    Vec3 scale;  // Its own, not the world's.
    bool active = false;
};

std::partial_ordering Order(const Place& place, std::string_view expected) {
    const Type& type = *place.type;
    const std::string actual = place.Print();
    auto refuse = [&](std::string_view wanted) { Fail("expected {}, not {}", wanted, expected); };
    switch (type.kind) {
        case Kind::Int:
        case Kind::Long:
        case Kind::Float:
        case Kind::Double:
        case Kind::List: {
            // Compared as numbers, since as text "10" would come before "9". A list prints its
            // length and so compares by it. If the field's own text is no number the result is
            // unordered, for which only != holds.
            const auto left = ParseNumber<double>(actual), right = ParseNumber<double>(expected);
            if (!right) refuse("a number");
            return left && right ? *left <=> *right : std::partial_ordering::unordered;
        }
        case Kind::Enum: {
            int right = 0;
            // Enumerators compare by their numeric values, not by the spelling of their names.
            if (!ParseValue(type, &right, expected)) refuse(Expectation(type));
            return *static_cast<int*>(place.value) <=> right;
        }
        case Kind::Bool:
        case Kind::Ref:
            // Refuses a value such as "yes", which would otherwise just never be equal. What
            // passes is compared as printed text, like the remaining kinds.
            if (expected != "true" && expected != "false") refuse("true or false");
            [[fallthrough]];
        default: return std::string_view(actual) <=> expected;
    }
}

}  // namespace

std::string GetField(std::string_view name) { return Place(name).Print(); }

void SetField(std::string_view name, std::string_view value) { Place(name).Set(value); }

bool CompareField(std::string_view name, std::string_view comparison, std::string_view value) {
    // The temporary Place lives until Order returns. A missing target or an impossible value is
    // therefore reported before an unknown comparison sign.
    const std::partial_ordering order = Order(Place(name), value);
    const std::pair<std::string_view, bool> outcomes[] = {{"==", std::is_eq(order)}, {"!=", std::is_neq(order)},
                                                          {"<", std::is_lt(order)},  {"<=", std::is_lteq(order)},
                                                          {">", std::is_gt(order)},  {">=", std::is_gteq(order)}};
    for (auto [symbol, holds] : outcomes)
        if (symbol == comparison) return holds;
    Fail("expected one of == != < <= > >=, not {}", comparison);
}

void CallOperation(std::string_view name, std::span<const std::string> arguments) {
    const auto parts = Split(name, '.');
    if (parts.size() != 2) Fail("expected Class.Operation, not {}", name);
    Component& component = FirstComponent(parts[0]);
    // Operations are looked up by name and number of arguments together, so a wrong count is
    // reported as an unknown operation.
    const Operation* operation = component.Class().FindOperation(parts[1], arguments.size());
    if (!operation) Fail("{} has no operation {} with {} arguments", parts[0], parts[1], arguments.size());
    operation->invoke(component, arguments);
}

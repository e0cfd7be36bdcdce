/*
 * Turns parsed template files into node trees, on first use. FromPath and FromData only store the
 * data; the first call of Root builds the tree and then drops the data. TreeBuilder works in two
 * phases: Begin and Apply lay a file's entries over a copy of its base, creating nodes and
 * components, and queue the components' fields in `unread`. ReadComponent then fills these in,
 * finding the nodes they name through Follow. The queue points into the data, which must therefore
 * stay in place until the build ends.
 */
#include "engine/scene/template.h"

#include "engine/base/log.h"
#include "engine/scene/cloner.h"
#include "engine/scene/component.h"
#include "engine/scene/template_variant.h"

RESOURCE(Template);

namespace {

/// The nearest descendant of that name: children before grandchildren.
Node* FindBelow(const Node& top, std::string_view name) {
    std::vector<Node*> queue = top.Children();
    // Walked by index, since the queue grows inside the loop. The top node itself is never a
    // match.
    for (size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->name == name) return queue[next];
        const auto& children = queue[next]->Children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

// A list is read as three Euler angles, a single number as a turn about z alone.
Quat ReadRotation(const Data& data) { return data.IsList() ? Euler(data.As<Vec3>()) : RotationZ(data.As<float>()); }

// Two items leave z unscaled: [2, 3] gives (2, 3, 1).
Vec3 ReadScale(const Data& data) {
    return data.IsList() && data.Items().size() == 2 ? Vec3(data.As<Vec2>(), 1) : data.As<Vec3>();
}

const Data* TouchOverrides(const Data& node) { return Service<TemplateVariant>().touch ? node.Find("touch") : nullptr; }

}  // namespace

/// Builds the nodes of one file first and reads the components' fields afterwards, when all they may name exists.
class TreeBuilder {
public:
    std::unique_ptr<Node> Build(const Data& data, std::string_view name) {
        std::unique_ptr<Node> root = Begin(data);
        // Replaces the name copied from the base, but comes before Apply, so that a `name` key in
        // the file still wins.
        root->name = name;
        Apply(data, *root);
        // Fields are read in the order they were queued, so for one component those under `touch`
        // come last and win. A reference is empty if a later entry removed the component or
        // replaced its node.
        for (auto& [component, fields] : unread) {
            if (component) ReadComponent(*fields, *component);
        }
        return root;
    }

private:
    static std::unique_ptr<Node> Begin(const Data& data) {
        const Data* touch = TouchOverrides(data);
        // A base named under `touch` replaces the ordinary one, so only one of the two is ever
        // copied.
        const Data* path = (touch && touch->Find("base") ? *touch : data).Find("base");
        if (!path) return std::unique_ptr<Node>(new Node);
        const auto base = TryLoad<Template>(path->Text());
        if (!base) path->Fail(fmt::format("there is no template '{}'", path->Text()));
        return Cloner::Copy(base->Root());
    }

    void Apply(const Data& data, Node& node) {
        for (const Data& entry : data.Entries()) {
            const std::string& key = entry.Key();
            // Begin has dealt with `base`; the other two are handled below, after the node's own
            // entries.
            if (key == "base" || key == "children" || key == "touch") continue;
            if (!ApplyProperty(entry, node)) ApplyComponent(entry, node);
        }
        if (const Data* children = data.Find("children")) {
            // Listed before any child is applied, so that entries of this file do not match each
            // other. With two new children both named Coin, the second finds the first, which is
            // not in this list, and so becomes a node of its own.
            const std::vector<Ref<Node>> inherited = node.ChildList();
            for (const Data& child : children->Items()) ApplyChild(child, node, inherited);
        }
        // Applied last, so that its values override those set above.
        if (const Data* touch = TouchOverrides(data)) Apply(*touch, node);
    }

    static bool ApplyProperty(const Data& entry, Node& node) {
        const std::string& key = entry.Key();
        if (key == "name") {
            // The name may be a path that leads to a deeper child: "Body/Arm" must leave that node
            // named Arm.
            node.name = Split(entry.Text(), '/').back();
        } else if (key == "tag") {
            node.tag = entry.Text();
        } else if (key == "layer") {
            node.layer = entry.As<Layer>();
        } else if (key == "active") {
            node.activeSelf = entry.As<bool>();
        } else if (key == "position") {
            node.SetLocalPosition(entry.As<Vec3>());
        } else if (key == "rotation") {
            node.SetLocalRotation(ReadRotation(entry));
        } else if (key == "scale") {
            node.SetLocalScale(ReadScale(entry));
        } else {
            return false;
        }
        return true;
    }

    void ApplyComponent(const Data& entry, Node& node) {
        const auto words = Split(entry.Key(), '#');
        const ClassInfo* info = ClassInfo::Find(words[0]);
        if (!info || !info->IsA(ClassOf<Component>()) || !info->construct) {
            entry.Fail(fmt::format("'{}' is neither a component nor a key of a node", entry.Key()));
        }

        // Counts down over components of exactly this class: for "Sprite#2" the first match lowers
        // it to 1, the second to 0 and is chosen. Without a readable number the first is meant. If
        // there are too few, a new component is attached, unless the entry says `remove`.
        int nth = words.size() > 1 ? ParseNumber<int>(words[1]).value_or(1) : 1;
        const auto inherited = std::ranges::find_if(
            node.components, [&](const auto& component) { return &component->Class() == info && --nth == 0; });
        const bool exists = inherited != node.components.end();
        if (entry.IsScalar() && entry.Text() == "remove") {
            if (!exists) entry.Fail(fmt::format("there is no {} to remove", entry.Key()));
            node.components.erase(inherited);
            node.RecountHandlers();
        } else {
            unread.emplace_back(exists ? inherited->get() : &node.Attach(*info), &entry);
        }
    }

    void ApplyChild(const Data& data, Node& parent, const std::vector<Ref<Node>>& inherited) {
        const std::string name = data.Get<std::string>("name", "");
        const bool deep = Contains(name, "/"), remove = data.Get("remove", false);
        Node* child = name.empty() ? nullptr : parent.Find(name).Get();
        // A plain name may only match a child that was there before this file's entries; a path
        // with "/" may reach any node that Find returns.
        if (!deep && std::ranges::count(inherited, Ref(child)) == 0) child = nullptr;
        // A path or a removal needs an existing node, while an unmatched plain name simply makes a
        // new child.
        if (!child && (deep || remove)) data.Fail(fmt::format("there is no node '{}'", name));
        if (child && !remove && !data.Find("base")) return Apply(data, *child);

        // A child that names a base of its own takes the inherited one's place.
        const std::unique_ptr<Node> replaced(child);
        if (!remove) {
            Node* fresh = Begin(data).release();
            // With a path, the replaced node may lie deeper than `parent`, so the new one goes
            // under the parent of the node it replaces.
            fresh->Link(replaced ? replaced->parent : &parent);
            // Begin made the node without a parent, so its origin and axes must be worked out
            // again under this one.
            fresh->MarkStale(Node::staleOrigin | Node::staleAxes);
            if (replaced) fresh->SetSiblingIndex(replaced->SiblingIndex());
            Apply(data, *fresh);
        }
        // Unlinked before `replaced` deletes it at the end of the scope, so that its parent keeps
        // no pointer to it. For a removal this is all that happens.
        if (replaced) replaced->Link(nullptr);
    }

    static void ReadComponent(Data fields, Component& component) {
        // Without the key, the value inherited from the base stays.
        component.enabled = fields.Get("enabled", component.enabled);
        fields.Remove("enabled");
        // The callback turns a path in a field into the object wanted there: the node itself for a
        // Node field, else that node's component of the wanted class. Either one missing is an
        // error.
        ReadFields(fields, component.Class(), &component, [&](const Data& path, const ClassInfo& wanted) -> Object& {
            Node* node = Follow(*component.node, path.Text());
            if (!node) path.Fail(fmt::format("there is no node '{}'", path.Text()));
            Object* found = &wanted == &ClassOf<Node>() ? node : Resolve(node->FindComponent({&wanted}));
            if (!found) path.Fail(fmt::format("the node '{}' has no {}", path.Text(), wanted.name));
            return *found;
        });
    }

    static Node* Follow(Node& start, std::string_view path) {
        Node* node = &start;
        bool first = true;
        for (std::string_view step : Split(path, '/')) {
            if (step == "..") {
                node = node->parent;
            } else if (step != ".") {
                // Only a name in first place is searched for outwards; later ones are looked up
                // from the node reached so far. "Door/Handle" takes the nearest Door, whereas
                // "../Door" looks for Door from the parent alone.
                node = first ? FindNearest(start, step) : node->Find(step).Get();
            }
            if (!node) return nullptr;
            first = false;
        }
        return node;
    }

    // Looks below the start, then at the start itself, then does the same from its parent, up to
    // the top. A match below thus wins over one beside or above.
    static Node* FindNearest(Node& start, std::string_view name) {
        if (Node* below = FindBelow(start, name)) return below;
        if (start.name == name) return &start;
        return start.parent ? FindNearest(*start.parent, name) : nullptr;
    }

    std::vector<std::pair<Ref<Component>, const Data*>> unread;
};

std::unique_ptr<Template> Template::FromPath(std::string_view path) {
    // The template keeps its parsed file until its tree is built, and then the tree alone. Left in the resources
    // as well, the file would stay for the launch, never read again.
    std::optional<Data> document = Service<Resources>().TakeDocument(path);
    return document ? FromData(std::move(*document), Split(path, '/').back()) : nullptr;
}

std::unique_ptr<Template> Template::FromData(Data data, std::string_view name) {
    auto made = std::make_unique<Template>();
    ClassOf<Template>().Stamp(*made);
    made->data = std::move(data);
    made->rootName = name;
    return made;
}

const Node& Template::Root() {
    if (root) return *root;
    // Building a template loads its bases, so one that names itself, directly or through others,
    // comes back here with `building` still set. Without this it would recurse without end.
    if (std::exchange(building, true)) data.Fail("the template contains itself");
    try {
        root = TreeBuilder().Build(data, rootName);
    } catch (...) {
        // Reset so that a later call tries again and meets the real error, not the one about
        // containing itself.
        building = false;
        throw;
    }
    data = {};
    return *root;
}

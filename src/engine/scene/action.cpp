/*
 * Turns text from data into calls and makes them on components. ReadCall resolves the class and
 * operation while reading, so wrong names fail there; Invoke looks for the target anew at each
 * call, so components may come and go in between.
 */
#include "engine/scene/action.h"

#include "engine/scene/scene.h"

namespace {

Action::Call ReadCall(const Data& data) {
    const auto words = Split(data.Text(), ' ');
    const auto names = Split(words[0], '.');
    if (names.size() != 2) data.Fail("expected Class.Operation");
    const ClassInfo* target = ClassInfo::Find(names[0]);
    if (!target) data.Fail(fmt::format("there is no class '{}'", names[0]));

    // An operation taking exactly the written arguments wins. For a lone `Class.Operation`,
    // `words` has size 1, so arity 0 is tried first, then arity 1, whose argument Invoke fills in.
    const Operation* operation = target->FindOperation(names[1], words.size() - 1);
    if (!operation) operation = target->FindOperation(names[1], words.size());
    if (!operation) data.Fail(fmt::format("{} has no operation '{}' that takes these arguments", names[0], names[1]));
    return {target, operation, {words.begin() + 1, words.end()}};
}

Ref<Component> FindTarget(const Node& source, const ClassInfo& target) {
    const Node& root = Service<Scene>().Root();
    Ref<Component> found(source.FindInParents({&target}));
    if (!found) found = Ref<Component>(root.FindInChildren({&target}, Inactive::Skip));
    if (!found) found = Ref<Component>(root.FindInChildren({&target}, Inactive::Include));
    if (!found) Fail("there is no {} in the scene", target.name);
    return found;
}

}  // namespace

void Action::Invoke(Node& source, const std::string& value) const {
    // Works on copies, so an operation may change `calls` during the loop, and the added `value`
    // does not stay in the stored arguments.
    for (Call call : std::vector(calls)) {
        if (call.arguments.size() < call.operation->arity) call.arguments.push_back(value);
        call.operation->invoke(*FindTarget(source, *call.target), call.arguments);
    }
}

void ReadData(const Data& data, Action& action) {
    action.calls.clear();
    for (const Data& call : data.IsScalar() ? std::span(&data, 1) : std::span(data.Items())) {
        action.calls.push_back(ReadCall(call));
    }
}

#pragma once

#include <string>
#include <vector>

#include "engine/base/reflect.h"

class Node;

/// Calls that data binds to something, such as a button. In data: "Class.Operation", followed by its arguments if it
/// has any, or a list of such. Unknown classes and operations are found when the data is read.
struct Action {
    struct Call {
        const ClassInfo* target;
        const Operation* operation;
        std::vector<std::string> arguments;
    };
    std::vector<Call> calls;

    /// Each call goes to the component of its class on `source` or its nearest ancestor, or else to the first one in
    /// the scene, active ones first; it throws when there is none. An operation that takes one argument more than was
    /// written is given `value`, as a slider gives its position.
    void Invoke(Node& source, const std::string& value = {}) const;
};

void ReadData(const Data& data, Action& action);

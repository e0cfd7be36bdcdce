/*
 * Stacks destroy functions and runs them newest first when the scope ends.
 */
#include "engine/base/services.h"

#include <vector>

namespace {
std::vector<void (*)()> destructors;
}

void ServiceScope::AtEnd(void (*destroy)()) { destructors.push_back(destroy); }

ServiceScope::~ServiceScope() {
    while (!destructors.empty()) {
        auto destroy = destructors.back();
        // Popped before the call, because destroy() may itself push another.
        destructors.pop_back();
        destroy();
    }
}

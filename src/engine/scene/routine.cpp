/*
 * Resuming the outermost routine reaches the innermost awaited one first; when that ends, its
 * awaiter continues within the same call.
 */
#include "engine/scene/routine.h"

const Wait* Routine::Resume() {
    promise_type& promise = coroutine.promise();
    do {
        if (promise.inner.coroutine) {
            if (const Wait* wait = promise.inner.Resume()) return wait;
            promise.inner = Routine(nullptr);
        }
        coroutine.resume();
    } while (promise.inner.coroutine);
    return coroutine.done() ? nullptr : &promise.wait;
}

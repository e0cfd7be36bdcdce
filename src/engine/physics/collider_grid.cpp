#include "engine/physics/collider_grid.h"

void ColliderGrid::Insert(Collider& collider) {
    buckets.resize(oversized + 1);
    collider.filing.inMembers = std::ssize(members);
    members.push_back(&collider);
    File(collider, ChooseBucket(collider.bounds));
}

void ColliderGrid::Update(Collider& collider) {
    const int bucket = ChooseBucket(collider.bounds);
    if (bucket == collider.filing.bucket) {
        buckets[bucket][collider.filing.inBucket].bounds = collider.bounds;
    } else {
        Unfile(collider);
        File(collider, bucket);
    }
}

void ColliderGrid::Erase(Collider& collider) {
    Unfile(collider);
    members.back()->filing.inMembers = collider.filing.inMembers;
    members[collider.filing.inMembers] = members.back();
    members.pop_back();
    if (members.empty()) {
        // As a scene goes, so does the room that its crowds took in the buckets, which would otherwise stay with the
        // launch and grow a little with every run. A search of an empty grid reads no bucket.
        reach = {};
        buckets = {};
    }
}

int ColliderGrid::ChooseBucket(const Bounds& bounds) {
    const Vec2 halfSize = bounds.Size() * 0.5f;
    // Written so that a size that is not a number is oversized too. NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(halfSize.x <= longestReach && halfSize.y <= longestReach)) return oversized;
    reach = glm::max(reach, halfSize);
    return BucketOf(CellAt(bounds.Center()));
}

void ColliderGrid::File(Collider& collider, int bucket) {
    collider.filing.bucket = bucket;
    collider.filing.inBucket = std::ssize(buckets[bucket]);
    buckets[bucket].push_back({collider.bounds, &collider});
}

void ColliderGrid::Unfile(const Collider& collider) {
    Bucket& bucket = buckets[collider.filing.bucket];
    bucket.back().collider->filing.inBucket = collider.filing.inBucket;
    bucket[collider.filing.inBucket] = bucket.back();
    bucket.pop_back();
}

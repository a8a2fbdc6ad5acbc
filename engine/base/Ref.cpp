#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

namespace {

AutoreleasePool* current = nullptr;

AutoreleasePool& waiting() {
    // Never destroyed, like the pool of the context that takes it over.
    static AutoreleasePool* pool = new AutoreleasePool;
    return *pool;
}

}  // namespace

AutoreleasePool& AutoreleasePool::instance() {
    return current ? *current : waiting();
}

void AutoreleasePool::makeCurrent(AutoreleasePool* pool) {
    if (pool && !current) {
        std::vector<Ref*>& early = waiting().objects_;
        pool->objects_.insert(pool->objects_.end(), early.begin(), early.end());
        early.clear();
    }
    current = pool;
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void AutoreleasePool::drainAll() {
    while (!objects_.empty()) drain();
}

AutoreleasePool::~AutoreleasePool() {
    drainAll();
}

}  // namespace engine

/*
 * Building a context points autorelease at its own pool; destroying one empties that pool, then
 * unsets the current one.
 */
#include "engine/core/EngineContext.h"

#include "engine/core/Director.h"

namespace engine {

EngineContext::EngineContext() {
    AutoreleasePool::makeCurrent(&pool_);
}

EngineContext::~EngineContext() {
    pool_.drainAll();
    AutoreleasePool::makeCurrent(nullptr);
}

EngineContext& EngineContext::current() {
    return Director::instance().context();
}

}  // namespace engine

/*
 * Runs the opener on first need and keeps its store for later calls.
 */
#include "DeferredStore.h"

namespace engine {

KeyValueStore& DeferredStore::Open() {
    if (!inner_) inner_ = open_();
    return *inner_;
}

}  // namespace engine

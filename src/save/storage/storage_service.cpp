/*
 * Makes the load without a lock optional: a service that does not override it fails only when it
 * is called.
 */
#include "save/storage/storage_service.h"

#include "base/core/error.h"

namespace Rungs::Brask::SaveGameSystem {

SGJsonNode StorageService::LoadNodeDataJsonNoLock(std::int64_t /*nodeId*/) {
    throw NotImplementedError(
        "InitializeAllChild will use LoadNodeDataJsonNoLock, but storage service in use not implement this "
        "method");
}

}  // namespace Rungs::Brask::SaveGameSystem

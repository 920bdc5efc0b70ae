/*
 * Throws on behalf of `Ref`, telling a destroyed target from a handle never set.
 */
#include "base/core/ref.h"

#include "base/core/error.h"

namespace Rungs {

void ThrowDeadRef(bool wasSet) {
    throw NullReferenceError(wasSet ? "The object has been destroyed" : "The reference is not set");
}

}  // namespace Rungs

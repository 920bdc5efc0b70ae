#include "save/tree/node.h"
#include "save/tree/tree_state.h"

namespace Rungs::Brask::SaveGameSystem {

SGContainer::Enumerator SGContainer::GetEnumerator() const {
    return Enumerator(*this);
}

SGContainer::Enumerator SGContainer::begin() const {
    return GetEnumerator();
}

SGContainer::Enumerator::Enumerator(SGContainer walked)
    : container(std::move(walked)),
      lock(container.LockLoaded()),
      version(container.state->Children().version) {
    UnlockAtEnd();
}

SGNode SGContainer::Enumerator::operator*() const {
    return container.GetChildAt(position);
}

void SGContainer::Enumerator::operator++() {
    if (container.state->Children().version != version) {
        throw InvalidOperationError("The children were changed while they were being walked.");
    }
    ++position;
    UnlockAtEnd();
}

void SGContainer::Enumerator::UnlockAtEnd() {
    if (position >= container.ChildCount()) lock.unlock();
}

}  // namespace Rungs::Brask::SaveGameSystem

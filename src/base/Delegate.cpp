/*
 * Decides when two delegates are equal, and ties a delegate to its owner's life without prolonging
 * it.
 */
#include "base/Delegate.h"

#include <stdexcept>

namespace vx {

bool DelegateBase::operator==(const DelegateBase& other) const {
    if (identity.IsClosure || other.identity.IsClosure) return target == other.target;
    // Addresses are reused, so owners are compared by their ownership.
    const bool sameOwner = !owner.owner_before(other.owner) && !other.owner.owner_before(owner);
    // Comparing by ownership still works once the owner is gone.
    return sameOwner && std::memcmp(identity.Function, other.identity.Function, sizeof identity.Function) == 0;
}

void DelegateBase::SetOwner(const Object* object) {
    owner = object->weak_from_this();
    identity.Owner = object;
    // The weak pointer stays empty until a shared pointer holds the object, and LockOwner could
    // then never succeed.
    if (owner.expired())
        throw std::logic_error("A delegate's owner must be made by MakeRef and be past its constructor: " +
                               TypeName(typeid(*object)));
}

std::shared_ptr<const Object> DelegateBase::LockOwner() const {
    auto locked = owner.lock();
    // An owner that others still hold may no longer be alive, and then counts as gone.
    return locked && locked->IsAlive() ? locked : nullptr;
}

}  // namespace vx

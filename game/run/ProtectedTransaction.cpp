/*
 * Ties a ProtectedPrefs transaction to a scope, closed once, by commit() or by the destructor.
 */
#include "game/run/ProtectedTransaction.h"

#include "engine/core/Fault.h"
#include "game/run/ProtectedPrefs.h"

namespace game {

ProtectedTransaction::ProtectedTransaction() : start_(ProtectedPrefs::beginTransaction()) {}

ProtectedTransaction::~ProtectedTransaction() {
    if (open_) ProtectedPrefs::dropTransaction(start_);
}

void ProtectedTransaction::commit() {
    LR_ASSERT(open_, "a transaction is committed once");
    // Cleared first, so the destructor won't close it again if the commit throws.
    open_ = false;
    ProtectedPrefs::commitTransaction(start_);
}

} // namespace game

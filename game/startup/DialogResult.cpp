/*
 * Builds the readable line of each result: the base writes name and tag, and each derived ToString
 * calls it and appends its own answer.
 */
#include "game/startup/DialogResult.h"

namespace Overture {

// Any value other than Accept reads as "Deny".
const char* resultName(OVTResult result) { return result == OVTResult::Accept ? "Accept" : "Deny"; }

std::string DialogResult::ToString() const { return "name: " + name + ", tag:" + tag; }

std::string AcceptDenyDialogResult::ToString() const {
    return DialogResult::ToString() + ", result: " + resultName(result);
}

std::string IntDialogResult::ToString() const {
    return DialogResult::ToString() + ", result: " + std::to_string(result);
}

std::string StringDialogResult::ToString() const { return DialogResult::ToString() + ", result: " + result; }

} // namespace Overture

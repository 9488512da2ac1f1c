/*
 * Holds the answer types as an unchangeable family: a base with the item's name, tag and source
 * dialog, and one derived class per kind of answer. Receivers get them as shared pointers to const
 * through the event aliases at the end, and can read an answer as text through the virtual methods
 * without knowing its kind. The fields are const, so one object can be handed to several listeners
 * without any of them altering it for the others.
 */
#pragma once
// The answers of a flow: one result object per answered item, made once and then shared by the
// viewers, the startup manager and the startup scene.
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Overture {

// Forward declarations are enough, since the types are used here only through shared pointers.
class OVT_DialogBase;
class OVT_FlowItem;

enum class OVTResult : int { Deny = 0, Accept = 1 };

const char* resultName(OVTResult result); // "Accept" or "Deny"

// Can be created on its own, for an item that carries no answer value.
class DialogResult {
public:
    DialogResult(std::string itemName, std::string itemTag, std::shared_ptr<const OVT_DialogBase> from = nullptr)
        : name(std::move(itemName)), tag(std::move(itemTag)), dialog(std::move(from)) {}
    // Virtual, so that deleting a derived result through a base pointer runs the derived
    // destructor too.
    virtual ~DialogResult() = default;

    // "name: AgeGate, tag:AgeGate" and the kind's own ", result: ..." after it.
    virtual std::string ToString() const;
    // The base has no answer and returns the four-letter text "null", not an empty string.
    virtual std::string GetResultAsString() const { return "null"; }

    const std::string name;
    const std::string tag;
    // Shares ownership, so the dialog lives at least as long as the results that came from it.
    const std::shared_ptr<const OVT_DialogBase> dialog; // none for menu and restored results
};

class AcceptDenyDialogResult : public DialogResult {
public:
    AcceptDenyDialogResult(std::string itemName, std::string itemTag, OVTResult answer,
                           std::shared_ptr<const OVT_DialogBase> from = nullptr)
        : DialogResult(std::move(itemName), std::move(itemTag), std::move(from)), result(answer) {}

    std::string ToString() const override;
    std::string GetResultAsString() const override { return resultName(result); }
    // The typed form of the answer, so callers need not compare the text from GetResultAsString.
    bool GetBoolean() const { return result == OVTResult::Accept; }

    const OVTResult result;
};

// An answer of 12 gives "12" from GetResultAsString, and ToString ends in ", result: 12".
class IntDialogResult : public DialogResult {
public:
    IntDialogResult(std::string itemName, std::string itemTag, int answer,
                    std::shared_ptr<const OVT_DialogBase> from = nullptr)
        : DialogResult(std::move(itemName), std::move(itemTag), std::move(from)), result(answer) {}

    std::string ToString() const override;
    std::string GetResultAsString() const override { return std::to_string(result); }

    const int result;
};

class StringDialogResult : public DialogResult {
public:
    StringDialogResult(std::string itemName, std::string itemTag, std::string answer,
                       std::shared_ptr<const OVT_DialogBase> from = nullptr)
        : DialogResult(std::move(itemName), std::move(itemTag), std::move(from)), result(std::move(answer)) {}

    std::string ToString() const override;
    // The answer comes back unchanged, so an empty one gives an empty string, unlike the base's
    // "null".
    std::string GetResultAsString() const override { return result; }

    const std::string result;
};

using DialogResultEvent = engine::Event<std::shared_ptr<const DialogResult>>;
using AllDialogsResultEvent = engine::Event<const std::vector<std::shared_ptr<const DialogResult>>&>;
using MenuButtonClickedEvent = engine::Event<std::shared_ptr<const OVT_FlowItem>>;

} // namespace Overture

#pragma once
// How a choosing flow picks its one item: the previous answer's text against a test, tried in the
// order of the flow's choice table.
#include <memory>
#include <string>

namespace Overture {

class OVT_DialogChoice {
public:
    virtual ~OVT_DialogChoice() = default;
    virtual bool CheckValue(const std::string& otherValue) const;
};

class OVT_FloatDialogChoice : public OVT_DialogChoice {
public:
    enum class Comparison : int {
        EqualTo = 0,
        GreaterThan = 1,
        LessThan = 2,
        GreaterThanEqualTo = 3,
        LessThanEqualTo = 4
    };

    // The answer is the left operand: an age of 18 passes GreaterThanEqualTo 18. An answer that is
    // no number ("Accept") passes nothing.
    bool CheckValue(const std::string& otherValue) const override;

    Comparison comparison = Comparison::EqualTo;
    float number = 0;
};

class OVT_StringDialogChoice : public OVT_DialogChoice {
public:
    // Exact, case-sensitive.
    bool CheckValue(const std::string& otherValue) const override { return stringVal == otherValue; }

    std::string stringVal;
};

struct DialogChoiceEntry {
    int dialogIndex = 0; // into the flow's dialogsAndSubFlows
    std::shared_ptr<const OVT_DialogChoice> comparison;
};

} // namespace Overture

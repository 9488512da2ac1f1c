#pragma once
// The flow, dialog, choice and style records of content/flows/*.json, loaded together: a record
// refers to another by its name, across files. A fault (syntax, an unknown kind or field, an
// unknown reference, a dialogIndex out of range, a missing field that has no default, a flow that
// contains itself) is one FlowRecordError naming the file, the record and the problem; nothing is
// half-loaded. The format is in content/flows/README.md.
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_DialogChoice.h"
#include "game/startup/OVT_DialogStyle.h"
#include "game/startup/OVT_Flow.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Overture {

class FlowRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FlowRecords {
public:
    // Every *.json file of the folder, in name order. A missing folder holds no records.
    static FlowRecords load(const std::filesystem::path& folder);
    // One file's text (for the fuzz target and tests); `file` names it in errors.
    static FlowRecords parse(const std::string& text, const std::string& file);

    std::shared_ptr<const OVT_FlowItem> item(std::string_view name) const;
    std::shared_ptr<const OVT_Flow> flow(std::string_view name) const;
    std::shared_ptr<const OVT_DialogStyle> style(std::string_view name) const;
    std::size_t size() const { return items_.size() + styles_.size() + choices_.size(); }

private:
    class Builder;

    std::map<std::string, std::shared_ptr<const OVT_FlowItem>, std::less<>> items_;
    std::map<std::string, std::shared_ptr<const OVT_DialogStyle>, std::less<>> styles_;
    std::map<std::string, std::shared_ptr<const OVT_DialogChoice>, std::less<>> choices_;
};

} // namespace Overture

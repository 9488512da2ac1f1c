#pragma once
// A text of a flow record as it is shown: the entry of the string tables it stands for, and the
// English text used until a table gives another.
#include <string>

namespace Overture {

struct LocalizedText {
    std::string key;
    std::string text;

    bool empty() const { return key.empty() && text.empty(); }
};

// The text in the selected language: the tables' entry for the key, else the record's own text.
std::string resolve(const LocalizedText& text);

} // namespace Overture

#pragma once
// A text of a flow record as it is shown: the entry of the string tables it stands for, and the
// English text used until a table gives another.
#include <string>

namespace engine {
class TextLabel;
}

namespace Overture {

struct LocalizedText {
    std::string key;
    std::string text;

    bool empty() const { return key.empty() && text.empty(); }
};

// The text in the selected language: the tables' entry for the key, else the record's own text.
std::string resolve(const LocalizedText& text);

// The label shows the text from now on in the selected language, and again in the new one at every
// change of it; a text the tables do not have is shown as the record gives it.
void showLocalizedText(engine::TextLabel& label, const LocalizedText& text);

} // namespace Overture

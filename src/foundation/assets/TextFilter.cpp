/*
 * Builds the converted copy in one pass and raises it once.
 */
#include "foundation/assets/TextFilter.h"

void TextFilter::SetText(const std::string& content) {
    std::string out;
    out.reserve(content.size());
    for (size_t i = 0; i < content.size(); ++i) {
        // The bounds check lets a lone backslash at the end through unchanged.
        if (content[i] == '\\' && i + 1 < content.size() && content[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += content[i];
        }
    }
    _OnText.Invoke(out);
}

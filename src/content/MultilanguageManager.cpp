#include "content/MultilanguageManager.h"

#include "content/I18n.h"

namespace {
std::string RestoreLineBreaks(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

std::string MultilanguageManager::GetMultiLanguageData(std::string_view key) {
    return RestoreLineBreaks(Mgl::I18n::Instance().__(key));
}

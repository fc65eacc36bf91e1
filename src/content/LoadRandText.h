// A loading screen's tip or saying, drawn from an editor-made list each time the screen's scene starts:
// shown as it is, or as the text of a text key.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Record.h"

namespace platform {
class Text;
}

struct TextListItem {
    std::string Index;                 // the row's number in decimal, from 0
    std::vector<std::string> Content;  // the first entry is used

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Index", &TextListItem::Index),
                          platform::Field("Content", &TextListItem::Content)};
    }
};

class TextPlatformParameter {
  public:
    std::vector<TextListItem> _TextListItem;

    // The first entry of the first row numbered `key`; "" for an empty key, no row or no entry.
    std::string GetValue(const std::string& key) const;
    // The row of a number drawn from 0 up to the number of rows.
    std::string GetRandomValue() const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_TextListItem", &TextPlatformParameter::_TextListItem)};
    }
};

class LoadRandText : public platform::Component {
  public:
    enum class TextType { Normal = 0, Multilangue = 1 };

    std::shared_ptr<TextPlatformParameter> _parameter;
    TextType _textType = TextType::Normal;
    platform::Ref<platform::Text> _text;

    std::string GetRandText() const;
    std::string GetRandMultiLanguageText() const;
    void SetRandText();

  protected:
    void Start() override { SetRandText(); }
};

// EmojiOften: one often-used chat emoji.
#pragma once

#include <string>
#include <tuple>

#include "platform/data/Record.h"

// Plain record of three strings, whose Fields() pairs each key with its member so that generic
// record code can walk them.
struct EmojiOften {
    std::string id;
    std::string textureId;
    std::string type;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("id", &EmojiOften::id), platform::Field("textureId", &EmojiOften::textureId),
                          platform::Field("type", &EmojiOften::type)};
    }
};

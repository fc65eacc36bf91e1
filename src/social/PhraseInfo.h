// PhraseInfo: one of the player's own chat phrases, with its place in the phrase list.
#pragma once

#include <cstdint>
#include <string>

struct PhraseInfo {
    int32_t Index = 0;
    std::string message;
};

// The kinds of dialog a window shows.
#pragma once

#include <cstdint>

enum class WindowType : int32_t {
    TypeAlert = 0,
    TypeConfirm = 1,
    TypePrompt = 2,
    TypePromptSuccess = 3,
    TypeCDAlert = 4,
    TypeNone = 5,
};

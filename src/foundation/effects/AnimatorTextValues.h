// Reading the texts that scenes pass to the animator parameter tools. An empty text stands for a missing
// one and reads as 0; the whole-number reading takes an optionally signed 32-bit integer, the decimal
// reading also a fraction (invariant culture). A text that does not read is the caller's error: the
// reading fails with a line in the error log, and the tool leaves its parameter as it was.
#pragma once

#include <cstdint>
#include <string_view>

// `who` names the tool in the error line.
bool ReadAnimatorWholeNumber(std::string_view text, std::string_view who, int32_t& value);
bool ReadAnimatorDecimal(std::string_view text, std::string_view who, float& value);

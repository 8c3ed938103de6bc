#pragma once
// The three pattern readers behind ReadPattern, each given text already
// known to be in its format.

#include <string_view>

#include "files/Pattern.h"

namespace life {

PatternRead ReadRle(std::string_view text, int maxColumns, int maxRows);
PatternRead ReadPlaintext(std::string_view text, int maxColumns, int maxRows);
PatternRead ReadLife106(std::string_view text, int maxColumns, int maxRows);

}  // namespace life

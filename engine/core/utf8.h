#pragma once

#include <string_view>

namespace engine {

// Well-formed UTF-8: no stray continuation bytes, no over-long forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace engine

#pragma once
// UTF-8 text to code points; a malformed or truncated sequence gives U+FFFD.

#include <string>
#include <vector>

namespace engine {

std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace engine

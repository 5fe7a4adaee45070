#pragma once
// The text handed to the XML parser. TinyXML can step up to three bytes past
// the end of a text that stops inside a UTF-8 sequence, so the text is followed
// by zero bytes that stop it there whatever the file's last bytes are.

#include <cstddef>
#include <string>

namespace engine {

inline std::string xmlParseText(const char* data, size_t size) {
  std::string text(data, size);
  text.append(4, '\0');
  return text;
}

inline std::string xmlParseText(const std::string& text) { return xmlParseText(text.data(), text.size()); }

}  // namespace engine

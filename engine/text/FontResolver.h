#pragma once
// Which font file a label's font name means. A name that is a font file of the
// content (".ttf"/".otf") is that file; "Marker Felt" and every other name take
// the font bundled with the content ("fonts/DejaVuSans.ttf"), and when the
// content lacks it, the same font installed on the system. Each fallback is
// logged once.

#include <optional>
#include <string>

namespace engine {

constexpr const char* kBundledFont = "fonts/DejaVuSans.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Full path of the file to use, or nothing when no font can be found at all.
std::optional<std::string> resolveFontFile(const std::string& fontName);

}  // namespace engine

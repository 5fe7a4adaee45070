#pragma once
// Which font file a label's font name means. A name that is a font file of the
// content (".ttf"/".otf") is that file; "Marker Felt" and every other name take
// the font bundled with the content ("fonts/DejaVuSans.ttf"), and when the
// content lacks it, the same font installed on the system. Characters that
// font lacks (Chinese, Japanese) come from a second bundled font, again with
// the system's copy behind it. Each fallback is logged once.

#include <optional>
#include <string>

namespace engine {

constexpr const char* kBundledFont = "fonts/DejaVuSans.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBundledCjkFont = "fonts/wqy-microhei.ttc";
constexpr const char* kSystemCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Full path of the file to use, or nothing when no font can be found at all.
std::optional<std::string> resolveFontFile(const std::string& fontName);

// Full path of the font for characters the label's font lacks, or nothing
// (logged once: those characters then draw as the label font's empty box).
std::optional<std::string> resolveFallbackFontFile(const std::string& bundled = kBundledCjkFont,
                                                   const std::string& system = kSystemCjkFont);

}  // namespace engine

/*
 * Keeps a random identifier in a file and hands it out as text or as a number. Each call reads the
 * file again; a missing or malformed one leads to a new identifier being drawn and written, and
 * returned even if the write fails.
 */
#include "engine/platform/DeviceIdentity.h"

#include <algorithm>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr size_t kLength = 32;

bool isIdentifier(const std::string& text) {
  return text.size() == kLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string freshIdentifier() {
  static const char kDigits[] = "0123456789abcdef";
  std::random_device source;
  std::string id;
  while (id.size() < kLength) {
    unsigned bits = source();
    for (int i = 0; i < 8 && id.size() < kLength; ++i, bits >>= 4) id.push_back(kDigits[bits & 0xf]);
  }
  return id;
}

}  // namespace

std::string DeviceIdentity::identifier() {
  FileUtils& files = FileUtils::instance();
  auto path = files.writablePathFor(kFileName);
  // Testing first avoids the "file not found" log line on a first run.
  if (path && files.isFileExist(*path)) {
    if (auto kept = files.getStringFromFile(*path); kept && isIdentifier(*kept)) return *kept;
  }
  std::string id = freshIdentifier();
  if (!files.writeFileAtomically(kFileName, id.data(), id.size()))
    log("ENGINE", "the device identifier could not be kept; it will change next run");
  return id;
}

// Sixteen hexadecimal digits are exactly 64 bits, so the conversion cannot overflow.
uint64_t DeviceIdentity::number() { return std::stoull(identifier().substr(0, 16), nullptr, 16); }

}  // namespace engine

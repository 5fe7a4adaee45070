#pragma once
// Whole files of the writable folder kept enciphered (see CipherContainer.h)
// under the key of the settings (CipherKey.h).
//
// A write replaces the file atomically and keeps the previous good generation
// beside it as "<name>.bak". A read that finds the file missing, damaged or
// something other than a regular file reads the backup instead (logged when
// the backup is used); with no good backup either it reads as nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// False (with a log line) when the file could not be written; the old file stays whole.
bool writeEncipheredFile(const std::string& name, const void* data, size_t size);

std::optional<std::vector<uint8_t>> readEncipheredFile(const std::string& name);

}  // namespace engine

#pragma once
// Opening the files of the writable and settings folders so that whatever a
// user or another program leaves in their place (a link, a FIFO, a device, a
// folder, an endless file) cannot hang the game, exhaust its memory or send
// its writes elsewhere: reads take regular files only, up to a bound; writes
// never follow a link.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

// Bound of one file the game reads from its writable or settings folder.
constexpr size_t kStateFileLimit = size_t{4} << 20;
constexpr size_t kNoFileLimit = std::numeric_limits<size_t>::max();

enum class FileRead { Read, Missing, Refused };

// Reads a whole regular file of at most `limit` bytes into `out`. Missing when
// nothing has that name (silent); Refused, with a log line, for anything that
// is not a readable regular file within the bound.
FileRead readRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& out);

// Creates the file for writing, empty and new: whatever had its name (a stale
// file, a link, a FIFO) is removed first, and the file is opened exclusively,
// so no link is followed. A descriptor, or -1 with a log line.
int createFreshFile(const std::string& path);

// Appends to a regular file, creating it when missing. A link or anything but
// a regular file in its place is refused with a log line, as is a failed write.
bool appendToRegularFile(const std::string& path, const void* data, size_t size);

// Writes all bytes, going on after interruptions.
bool writeAll(int fd, const void* data, size_t size);

}  // namespace engine

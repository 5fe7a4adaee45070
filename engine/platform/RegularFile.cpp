#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Closes the descriptor when it goes out of scope.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Whether the descriptor is a regular file; its size in bytes when it is.
bool isRegular(int fd, const std::string& path, size_t* size) {
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    log("ENGINE", "cannot inspect %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  if (S_ISREG(st.st_mode)) {
    *size = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    return true;
  }
  log("ENGINE", "%s skipped: it is not a regular file", path.c_str());
  return false;
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
  out.clear();
  // Non-blocking, so a FIFO cannot hold the open; fstat then turns it away.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
    log("ENGINE", "cannot open %s: %s", path.c_str(), std::strerror(errno));
    return FileRead::Refused;
  }
  size_t size = 0;
  if (!isRegular(file.fd, path, &size)) return FileRead::Refused;
  // Room for the bytes the file holds now; the size is still checked as the
  // bytes come, so a file growing meanwhile is bounded too.
  out.reserve(std::min(size, limit));
  uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      log("ENGINE", "cannot read %s: %s", path.c_str(), std::strerror(errno));
      out.clear();
      return FileRead::Refused;
    }
    if (n == 0) return FileRead::Read;
    if (static_cast<size_t>(n) > limit - out.size()) {
      log("ENGINE", "%s skipped: it is larger than %zu bytes", path.c_str(), limit);
      out.clear();
      return FileRead::Refused;
    }
    out.insert(out.end(), chunk, chunk + n);
  }
}

int createFreshFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    log("ENGINE", "cannot replace %s: %s", path.c_str(), std::strerror(errno));
    return -1;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) log("ENGINE", "cannot write %s: %s", path.c_str(), std::strerror(errno));
  return fd;
}

bool appendToRegularFile(const std::string& path, const void* data, size_t size) {
  Descriptor file{::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644)};
  if (file.fd < 0) {
    log("ENGINE", "cannot append to %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  size_t existing = 0;
  if (!isRegular(file.fd, path, &existing)) return false;
  if (writeAll(file.fd, data, size)) return true;
  log("ENGINE", "cannot append to %s: %s", path.c_str(), std::strerror(errno));
  return false;
}

bool writeAll(int fd, const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    ssize_t w = ::write(fd, p, size);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    size -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace engine

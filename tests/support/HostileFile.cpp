/*
 * Clears a path and puts a FIFO, a folder or a symbolic link there, using the plain system calls.
 */
#include "tests/support/HostileFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

const char* describe(Hostile kind) {
  switch (kind) {
    case Hostile::Fifo: return "a FIFO";
    case Hostile::Folder: return "a folder";
    case Hostile::LinkToDevZero: return "a link to /dev/zero";
    case Hostile::LinkElsewhere: return "a link to a file elsewhere";
  }
  return "?";
}

void placeHostile(const std::string& path, Hostile kind, const std::string& target) {
  std::error_code ignored;
  // A symbolic link is removed itself, not what it points at. An error is ignored here because
  // whatever remains makes the creation below fail.
  std::filesystem::remove_all(path, ignored);
  // Stays -1 for a value that matches no case, so the assertion catches it.
  int rc = -1;
  switch (kind) {
    case Hostile::Fifo: rc = ::mkfifo(path.c_str(), 0644); break;
    case Hostile::Folder: rc = ::mkdir(path.c_str(), 0755); break;
    case Hostile::LinkToDevZero: rc = ::symlink("/dev/zero", path.c_str()); break;
    case Hostile::LinkElsewhere: rc = ::symlink(target.c_str(), path.c_str()); break;
  }
  // A fatal assertion returns from this helper only; the calling test goes on unless it checks for
  // the failure.
  ASSERT_EQ(rc, 0) << "cannot place " << describe(kind) << " at " << path;
}

}  // namespace testing_support

#include "engine/platform/EncipheredFile.h"

#include "engine/base/Log.h"
#include "engine/platform/CipherContainer.h"
#include "engine/platform/CipherKey.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

// The bytes of a regular file; nothing for a missing file or anything else in its place (logged).
std::optional<std::vector<uint8_t>> rawBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (readRegularFile(path, kStateFileLimit, bytes) != FileRead::Read) return std::nullopt;
  return bytes;
}

// The payload of one file; nothing when it is missing or damaged (logged).
std::optional<std::vector<uint8_t>> openFile(const std::string& path, const xxtea::Key& key) {
  auto raw = rawBytes(path);
  if (!raw) return std::nullopt;
  std::string why;
  auto payload = openCipherContainer(raw->data(), raw->size(), key, &why);
  if (!payload) log("ENGINE", "enciphered file %s is damaged (%s)", path.c_str(), why.c_str());
  return payload;
}

std::string backupNameFor(const std::string& path) { return path + ".bak"; }

}  // namespace

bool writeEncipheredFile(const std::string& name, const void* data, size_t size) {
  FileUtils& files = FileUtils::instance();
  auto path = files.writablePathFor(name);
  if (!path) return false;
  if (size > UINT32_MAX) {
    log("ENGINE", "enciphered file %s not written: %zu bytes is too large", path->c_str(), size);
    return false;
  }
  const xxtea::Key key = CipherKey::get();
  // The current file becomes the backup only when it is good, so a damaged file
  // never pushes the last good generation out.
  if (auto previous = rawBytes(*path)) {
    if (openCipherContainer(previous->data(), previous->size(), key) &&
        !files.writeFileAtomically(backupNameFor(*path), previous->data(), previous->size()))
      log("ENGINE", "cannot keep the backup of %s", path->c_str());
  }
  std::vector<uint8_t> sealed = sealCipherContainer(data, size, key);
  if (!files.writeFileAtomically(*path, sealed.data(), sealed.size())) {
    log("ENGINE", "enciphered file %s not written", path->c_str());
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> readEncipheredFile(const std::string& name) {
  auto path = FileUtils::instance().writablePathFor(name);
  if (!path) return std::nullopt;
  const xxtea::Key key = CipherKey::get();
  if (auto payload = openFile(*path, key)) return payload;
  // A main file that is missing, damaged or not a file at all leaves the backup
  // as the last good generation.
  auto backup = openFile(backupNameFor(*path), key);
  if (backup) log("ENGINE", "read the backup of %s", path->c_str());
  return backup;
}

}  // namespace engine

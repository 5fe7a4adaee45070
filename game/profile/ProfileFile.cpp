/*
 * Maps each profile file to a name made of prefix, version and extension, and passes stream bytes
 * to the enciphered file layer and back. Saving and loading take the finished name, so files of
 * the old and the current version share one path.
 */
#include "game/profile/ProfileFile.h"

#include "engine/base/Log.h"
#include "engine/platform/EncipheredFile.h"
#include "game/profile/ISStream.h"

const std::string g_profileOldVersion = "1.4.2";
const std::string g_profileCurrentVersion = "1.5.0";

namespace {

const char* prefixOf(EProfileFile file) {
  switch (file) {
    case EProfileFile::Hero: return "tmp1_";
    case EProfileFile::Skill: return "tmp2_";
    case EProfileFile::Item: return "tmp3_";
    case EProfileFile::User: return "tmp4_";
    case EProfileFile::Sign: return "tmp5_";
    case EProfileFile::SignOpentimes: return "tmpSignOpentimes_";
    case EProfileFile::Vibrate: return "tmpvib_";
    case EProfileFile::Music: return "tmpmu_";
  }
  return "tmp_";
}

}  // namespace

std::string profileFileName(EProfileFile file, bool oldVersion) {
  // User in old-version mode gives "tmp4_1.4.2.dt"; SignOpentimes gives
  // "tmpSignOpentimes_1.4.2.dt" in either mode.
  const bool old = oldVersion || file == EProfileFile::SignOpentimes;
  return prefixOf(file) + (old ? g_profileOldVersion : g_profileCurrentVersion) + ".dt";
}

bool saveProfileFile(const std::string& name, const CISStream& data) {
  if (engine::writeEncipheredFile(name, data.getBuf(), data.getUseLength())) return true;
  engine::log("APP", "profile file %s not saved; it is written again with the next change", name.c_str());
  return false;
}

std::optional<std::vector<char>> loadProfileFile(const std::string& name) {
  auto bytes = engine::readEncipheredFile(name);
  // An empty file counts as none, so a caller that gets a value has at least one byte.
  if (!bytes || bytes->empty()) return std::nullopt;
  return std::vector<char>(bytes->begin(), bytes->end());
}

/*
 * Turns configuration, device and profile values into a form the launch can use directly. An
 * unusable design size is replaced by the default and an unusable analytics key by an empty
 * string, so neither stops the launch. The device identifier is meant to pass through the
 * sanitizer before the user name is built from it.
 */
#include "game/app/LaunchSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/CipherKey.h"
#include "engine/platform/SettingsFile.h"
#include "game/data/InfoTable.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"

namespace {

constexpr const char* kAnalyticsKeyVariable = "DRAGON_SHMUP_ANALYTICS_KEY";
constexpr const char* kAnalyticsKeySetting = "analytics_key";
constexpr size_t kAnalyticsKeyLength = 24;
// The size includes the terminating zero. A sanitized identifier of 64 characters after the prefix
// of 7 needs 71 characters and fits easily.
constexpr size_t kUserNameBuffer = 300;

bool isLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool isIdCharacter(char c) {
  // The cast matters because isalnum is undefined for negative values, which a plain char can have
  // for bytes above 127.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

}  // namespace

engine::Size designSizeFrom(float width, float height) {
  if (width > 0.f && height > 0.f) return engine::Size(width, height);
  engine::log("APP", "design size %g x %g is not usable; using %g x %g", width, height, CTInfo::kDesignWidth,
              CTInfo::kDesignHeight);
  return engine::Size(CTInfo::kDesignWidth, CTInfo::kDesignHeight);
}

engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& frame, const engine::Size& design) {
  // Comparing the ratios needs design sides that are not zero, which designSizeFrom ensures. A
  // 1280 by 720 frame with an 800 by 480 design gives 1.6 against 1.5, so the width is fixed;
  // equal ratios fix the height.
  const bool wider = frame.width / design.width > frame.height / design.height;
  return wider ? engine::ResolutionPolicy::FIXED_WIDTH : engine::ResolutionPolicy::FIXED_HEIGHT;
}

std::string analyticsKey() {
  std::optional<std::string> key =
      engine::settingValue(kAnalyticsKeyVariable, engine::CipherKey::settingsFile(), kAnalyticsKeySetting);
  if (!key) {
    engine::log("APP", "no analytics key is set: analytics is off");
    return "";
  }
  // The form is strict: a single uppercase digit or a trailing space is enough to turn analytics
  // off.
  if (key->size() != kAnalyticsKeyLength || !std::all_of(key->begin(), key->end(), isLowerHex)) {
    engine::log("APP", "the analytics key is not %zu lowercase hexadecimal characters: analytics is off",
                kAnalyticsKeyLength);
    return "";
  }
  return *key;
}

std::string sanitizedDeviceId(const std::string& raw) {
  std::string id;
  for (char c : raw) {
    // The limit counts the characters kept and not those read, so dropped separators use up none
    // of it: "a:b" becomes "ab", of length 2.
    if (id.size() == kDeviceIdMax) break;
    if (isIdCharacter(c)) id.push_back(c);
  }
  return id;
}

std::string analyticsUserName(const std::string& deviceId) {
  char name[kUserNameBuffer];
  // A longer identifier is cut to fit, and snprintf still ends the name with a zero.
  std::snprintf(name, sizeof name, "vartle_%s", deviceId.c_str());
  return name;
}

void applySoundSettings(CUser& user) {
  // Both start as on because the profile may hold no setting, and the values given here then
  // stand.
  bool music = true, effects = true;
  user.getMusicSet(music, effects);
  // Despite the names of these two functions, 1 is passed when music is on and 0 when it is off.
  CThreadAudio::stoppBackgroundMusic(music ? 1 : 0);
  CThreadAudio::stopAllEffect(music ? 1 : 0);
}

#pragma once
// What the launch decides from the configuration, the frame, the user's
// settings and the device: the design resolution and its policy, the
// analytics key, the analytics user name and the sound switches.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"

class CUser;

// The configured design size; 800 x 480, with a log line, when either side is
// not positive.
engine::Size designSizeFrom(float width, float height);
// Fixed width when the frame is relatively wider than the design, else fixed height.
engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& frame, const engine::Size& design);

// The analytics application key: the environment variable
// DRAGON_SHMUP_ANALYTICS_KEY or the line "analytics_key=" of the settings
// file, 24 lowercase hexadecimal characters. Empty when there is none or it
// has another form; the key itself is never logged.
std::string analyticsKey();

// The device identifier with only letters, digits, '_' and '-' kept, at most
// kDeviceIdMax characters: it goes into telemetry bodies and analytics names.
constexpr size_t kDeviceIdMax = 64;
std::string sanitizedDeviceId(const std::string& raw);
// "vartle_" and the identifier, within the analytics name's 300 characters.
std::string analyticsUserName(const std::string& deviceId);

// The profile's music flag (on when the profile keeps none) switches music and
// sound effects alike.
void applySoundSettings(CUser& user);

#pragma once
// The eight files of the player profile in the writable folder: their names,
// and the one path by which each is written and read: whole, atomically and
// enciphered, with the previous generation kept as a backup.

#include <optional>
#include <string>
#include <vector>

class CISStream;

enum class EProfileFile { Hero, Skill, Item, User, Sign, SignOpentimes, Vibrate, Music };

// The two profile versions a file name can carry.
extern const std::string g_profileOldVersion;      // "1.4.2"
extern const std::string g_profileCurrentVersion;  // "1.5.0"

// Prefix, version and ".dt", e.g. "tmp4_1.5.0.dt". The sign-in opening count
// always carries the old version; the others carry it in old-version mode.
std::string profileFileName(EProfileFile file, bool oldVersion);

// Writes the stream's bytes; false (logged) when the file could not be written.
bool saveProfileFile(const std::string& name, const CISStream& data);

// The file's plain bytes; nothing when it is missing, damaged beyond its backup, or empty.
std::optional<std::vector<char>> loadProfileFile(const std::string& name);

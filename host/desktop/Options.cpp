/*
 * Turns the argument list into an Options value in one pass from left to right, starting from the
 * defaults in the struct. Each value is checked as it is read, and the first bad one ends the
 * parse with a message and no options. When an option is repeated the later value wins, because
 * each simply overwrites its field.
 */
#include "host/desktop/Options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace host {

namespace {

// Accepts a decimal number only if it uses up the whole text: "12a" stops at the "a" and is
// refused, and so is a number too large for a long. On failure out is left untouched.
bool parseLong(const std::string& text, long min, long* out) {
  if (text.empty()) return false;
  // strtol reports overflow only through errno and does not reset it on success, so an old error
  // would otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min) return false;
  *out = v;
  return true;
}

// Splits at the first "x", so "960x540" gives 960 and 540, while "960x540x2" fails because "540x2"
// is not a number. Both sides have to lie in 1 to 16384, which also keeps the casts to int within
// range; w and h are written only when both pass.
bool parseWindow(const std::string& text, int* w, int* h) {
  auto x = text.find('x');
  long a = 0, b = 0;
  if (x == std::string::npos || !parseLong(text.substr(0, x), 1, &a) || !parseLong(text.substr(x + 1), 1, &b) ||
      a > 16384 || b > 16384)
    return false;
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

}  // namespace

const char* helpText() {
  return "usage: dragon-shmup [options]\n"
         "  --help              show this text\n"
         "  --content DIR       folder of the content pack (default: the build tree's pack when run\n"
         "                      from it, else PREFIX/share/dragon-shmup, else dragon-shmup in the\n"
         "                      XDG data folders)\n"
         "  --profile-dir DIR   folder for the player profile and logs\n"
         "  --window WxH        window size in pixels (default: 960x540)\n"
         "  --fullscreen        start in fullscreen (Alt+Enter or F11 toggles)\n"
         "  --headless          run without a window or GL (nothing is drawn)\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame as a PNG (needs the window)\n"
         "  --seed N            seed the random generator with N instead of the time\n"
         "  --stage N           play level N at once instead of starting at the title:\n"
         "                      0 to 15, 999 the boss level, 000 the guided level\n"
         "  --tool NAME         start at a developer screen instead of the title:\n"
         "                      menu (the developer menu: a click, Escape or Home opens\n"
         "                      the pause dialog) or background (the background layout tool)\n"
         "  --skill N           equip profile skill N, 0 to 7 (added when missing; 0 and 7\n"
         "                      cast the default wheel skill)\n"
         "  --old-skill K       cast the older skill class K, 1 to 6, in place of the\n"
         "                      equipped skill's own\n"
         "  --items N           the profile holds N, 0 to 999, of each battle item\n"
         "                      (1, 3, 4 and 5: the items the battle uses)\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the following argument as the value and moves the index past it, so it is not read
    // again as an option. It is taken whatever it looks like: "--content --help" names a folder
    // called "--help". The reference a still names the option afterwards, which the error messages
    // rely on.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help") {
      // Parsing goes on after this, so a mistake later in the line is still reported.
      o.help = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--content") {
      if (!value(&o.contentDir)) return std::nullopt;
    } else if (a == "--profile-dir") {
      if (!value(&o.profileDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(&o.screenshot)) return std::nullopt;
    } else if (a == "--window") {
      if (!value(&v)) return std::nullopt;
      if (!parseWindow(v, &o.windowWidth, &o.windowHeight)) {
        *error = "--window wants WIDTHxHEIGHT, got " + v;
        return std::nullopt;
      }
    } else if (a == "--frames") {
      if (!value(&v)) return std::nullopt;
      // 0 is allowed and means the same as leaving the option out: no frame limit.
      if (!parseLong(v, 0, &o.frames)) {
        *error = "--frames wants a count, got " + v;
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(&v)) return std::nullopt;
      long seed = 0;
      // The lowest long as the minimum lets negative seeds through. The field is optional, so a
      // seed of 0 still differs from no seed.
      if (!parseLong(v, std::numeric_limits<long>::min(), &seed)) {
        *error = "--seed wants a number, got " + v;
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--stage") {
      if (!value(&v)) return std::nullopt;
      long stage = -1;
      // Comparing with the number printed back admits only the plain spelling: "7" passes, while
      // "07" and "+7" parse as 7 but are refused. The text itself is stored, which keeps "000"
      // distinct from "0".
      const bool level = parseLong(v, 0, &stage) && stage <= 15 && std::to_string(stage) == v;
      if (v != "000" && v != "999" && !level) {
        *error = "--stage wants 0 to 15, 999 or 000, got " + v;
        return std::nullopt;
      }
      o.stage = v;
    } else if (a == "--tool") {
      if (!value(&v)) return std::nullopt;
      if (v != "menu" && v != "background") {
        *error = "--tool wants menu or background, got " + v;
        return std::nullopt;
      }
      o.tool = v;
    } else if (a == "--skill" || a == "--old-skill") {
      if (!value(&v)) return std::nullopt;
      const bool older = a == "--old-skill";
      long n = -1;
      // The two options share this branch and differ in their range: 0 is a valid --skill, but for
      // --old-skill it is the field's value for none and is refused.
      if (!parseLong(v, 0, &n) || n < (older ? 1 : 0) || n > (older ? 6 : 7)) {
        *error = a + (older ? " wants 1 to 6, got " : " wants 0 to 7, got ") + v;
        return std::nullopt;
      }
      (older ? o.oldSkill : o.skill) = int(n);
    } else if (a == "--items") {
      if (!value(&v)) return std::nullopt;
      long n = -1;
      if (!parseLong(v, 0, &n) || n > 999) {
        *error = "--items wants 0 to 999, got " + v;
        return std::nullopt;
      }
      o.items = int(n);
    } else {
      *error = "unknown option " + a + " (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace host

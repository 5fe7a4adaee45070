#pragma once
// The vibration switch of the device services. The desktop has no motor: a
// vibration that is not muted becomes one log line ("vibrate 300 ms").

namespace engine {

class Vibration {
 public:
  static void setMuted(bool muted);
  static bool isMuted();
  static void vibrate(int milliseconds);
};

}  // namespace engine

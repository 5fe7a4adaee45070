#pragma once
// Hooks of the host's virtual machine. A handheld host runs the library inside
// a managed runtime whose threads must be attached before they call into it;
// the desktop host has no such runtime, so these do nothing.

namespace engine {

class HostVm {
 public:
  // Interface version reported by the library load hook: 1.4.
  static constexpr int kInterfaceVersion = 0x00010004;

  static int onLibraryLoad() { return kInterfaceVersion; }
  static void attachCurrentThread(const char* /*threadName*/) {}
  static void detachCurrentThread() {}
};

}  // namespace engine

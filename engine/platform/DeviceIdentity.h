#pragma once
// The installation's identifier: 32 lowercase hexadecimal characters drawn at
// random the first time it is asked for and kept in the writable folder, so it
// stays the same across runs and says nothing about the hardware. A kept file
// that does not hold such a text is replaced by a fresh identifier.

#include <cstdint>
#include <string>

namespace engine {

class DeviceIdentity {
 public:
  static std::string identifier();
  // The same identity as a number: the identifier's first 16 hexadecimal digits.
  static uint64_t number();

  static constexpr const char* kFileName = "device_id";
};

}  // namespace engine

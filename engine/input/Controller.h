#pragma once
// A connected game controller and the last known state of its keys and axes.

#include <string>
#include <unordered_map>

namespace engine {

class Controller {
 public:
  struct KeyStatus {
    bool isPressed = false;
    float value = 0.f;  // 0 or 1 for buttons, -1..1 for axes
    bool isAnalog = false;
  };

  Controller(int deviceId, std::string name) : m_deviceId(deviceId), m_name(std::move(name)) {}

  int getDeviceId() const { return m_deviceId; }
  const std::string& getDeviceName() const { return m_name; }
  // Unknown keys read as released, value 0.
  KeyStatus getKeyStatus(int keyCode) const;
  void setKeyStatus(int keyCode, const KeyStatus& status) { m_keys[keyCode] = status; }

 private:
  int m_deviceId;
  std::string m_name;
  std::unordered_map<int, KeyStatus> m_keys;
};

}  // namespace engine

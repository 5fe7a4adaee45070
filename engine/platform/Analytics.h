#pragma once
// The analytics client. Nothing leaves the machine: every record is appended as
// one JSON object on its own line to "analytics.jsonl" in the writable folder,
// so a user can read what would have been sent. Each line carries the record
// kind ("event"), the time ("time", UTC seconds) and the record's own fields.

#include <map>
#include <string>

namespace engine {

class Analytics {
 public:
  static Analytics& instance();

  // While off, no record is written (on until switched off).
  void setEnabled(bool on) { m_enabled = on; }
  bool isEnabled() const { return m_enabled; }

  // The application key is a secret: it is checked for presence, never written.
  void start(const std::string& appKey, const std::string& channel);
  void setUserInfo(const std::string& user, int sex, int age, const std::string& platform);
  void setUserLevel(const std::string& level);

  void startLevel(const std::string& level);
  void finishLevel(const std::string& level);
  void failLevel(const std::string& level);

  void event(const std::string& id, const std::map<std::string, std::string>& attributes, int count);

  void use(const std::string& item, int amount, double price);
  void buy(const std::string& item, int amount, double price);
  void bonus(const std::string& item, int amount, double price, int source);
  void bonus(double coins, int source);

  // Where the records go (a plain name inside the writable folder).
  static constexpr const char* kFileName = "analytics.jsonl";

 private:
  Analytics() = default;

  bool m_enabled = true;
};

}  // namespace engine

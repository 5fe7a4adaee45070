#pragma once
// The telemetry client: short text messages posted to the configured server
// ("serverAddress" of the configuration), and the server's answers to the
// login and the online query applied to the profile on the main thread.

#include <array>
#include <string>

#include "game/data/Singleton.h"

namespace engine {
struct HttpResponse;
}

class HttpManager : public CSingleton<HttpManager> {
 public:
  // Messages are at most this long; a longer one has its text field shortened.
  static constexpr size_t kMessageMax = 127;

  // "1=%s=%d=%ld", queued; remembers id as the user id sent in later messages.
  void Login(const std::string& id, int a, long b);
  // "2=%s=%d=%d" with the user id, sent at once.
  void Logout(int a, int b);
  // "5=%s=%s" with the user id and the text, queued.
  void ServerLog(const char* text);
  // "6=1", sent at once.
  void IsOnLine();

  // The HTTP client's answer callback (main thread).
  void onHttpRequestCompleted(const engine::HttpResponse* response);
  // Applies "crystals*item1*item3*item4*fifth": five whole numbers, nothing else.
  void compensation_Instruct(const std::string& text);

  // Set when a compensation was applied; the lobby shows it and clears the flag.
  bool m_isCompensation = false;
  std::array<int, 5> m_compensations{};
  std::string m_lastAnswer;

 private:
  friend class CSingleton<HttpManager>;
  HttpManager() = default;

  void _send(const std::string& body, const char* tag, bool immediate, bool answered);
  void _loginAnswer(const std::string& text);

  std::string m_userId;
};

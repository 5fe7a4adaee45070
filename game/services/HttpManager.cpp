#include "game/services/HttpManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "game/data/Expressions.h"
#include "game/data/InfoTable.h"
#include "game/profile/User.h"

namespace {

constexpr size_t kAnswerPrefix = 4;  // bytes the server puts before the answer text
constexpr size_t kAnswerMax = 1023;

// head + field + tail, the field shortened so the whole stays within the bound.
std::string message(const std::string& head, const std::string& field, const std::string& tail) {
  size_t room = HttpManager::kMessageMax - std::min(HttpManager::kMessageMax, head.size() + tail.size());
  std::string text = head + field.substr(0, room) + tail;
  return text.substr(0, HttpManager::kMessageMax);
}

// The piece as an int, as the C library reads one: leading digits, 0 for none, held to the int range.
int toInt(const std::string& piece) {
  long v = std::strtol(piece.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

// A whole non-negative number that fits an int, and nothing else.
bool toCount(const std::string& piece, int& out) {
  if (piece.empty() || !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  errno = 0;
  long v = std::strtol(piece.c_str(), nullptr, 10);
  if (errno == ERANGE || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

void HttpManager::_send(const std::string& body, const char* tag, bool immediate, bool answered) {
  engine::HttpRequest request{CTInfo::instance()->m_serverAddress, body, tag};
  engine::HttpCallback callback;
  if (answered) callback = [](const engine::HttpResponse* r) { HttpManager::instance()->onHttpRequestCompleted(r); };
  engine::HttpClient& client = engine::HttpClient::instance();
  if (immediate) {
    client.sendImmediate(std::move(request), std::move(callback));
  } else {
    client.send(std::move(request), std::move(callback));
  }
}

void HttpManager::Login(const std::string& id, int a, long b) {
  m_userId = id;
  engine::log("APP", "Login");
  _send(message("1=", id, "=" + std::to_string(a) + "=" + std::to_string(b)), "Login", false, true);
}

void HttpManager::Logout(int a, int b) {
  _send(message("2=", m_userId, "=" + std::to_string(a) + "=" + std::to_string(b)), "Logout", true, false);
}

void HttpManager::ServerLog(const char* text) {
  _send(message("5=" + m_userId + "=", text ? text : "", ""), "ServerLog", false, false);
}

void HttpManager::IsOnLine() { _send("6=1", "IsOnLine", true, true); }

void HttpManager::onHttpRequestCompleted(const engine::HttpResponse* response) {
  // The first four bytes are the server's; an answer of no more than that is empty.
  if (!response || !response->succeeded || response->body.size() <= kAnswerPrefix) return;
  std::string text = response->body.substr(kAnswerPrefix, kAnswerMax);
  text = text.substr(0, text.find('\0'));
  m_lastAnswer = text;
  engine::log("APP", "onHttpRequestCompleted buffer:%s", text.c_str());
  if (!text.empty() && text[0] == '!') return;

  if (response->tag == "IsOnLine") {
    // An answer that begins above "0" says the player is not counted as online.
    CUser::instance()->m_onlineAnswers += 1;
    CUser::instance()->m_isOnline = !(text[0] > '0');
  } else if (response->tag == "Login") {
    _loginAnswer(text);
  }
  engine::log("APP", "%s", text.c_str());
  engine::log("APP", "CUser::instance()->m_isSign:%d", CUser::instance()->m_isSign);
}

void HttpManager::_loginAnswer(const std::string& text) {
  std::vector<std::string> pieces;
  _splitString(text.c_str(), '=', pieces);
  if (pieces.size() < 2) return;
  int code = toInt(pieces[0]);
  CUser* user = CUser::instance();
  if (code == 1 && (pieces.size() == 2 || pieces.size() == 4 || pieces.size() == 6)) {
    user->m_isSign = toInt(pieces[1]);
    if (pieces.size() == 4 && toInt(pieces[2]) == 3) compensation_Instruct(pieces[3]);
    if (pieces.size() == 6 && toInt(pieces[4]) == 3) compensation_Instruct(pieces[5]);
  } else if (code == 2 && pieces.size() == 4) {
    compensation_Instruct(pieces[3]);
  } else if (code == 3 && pieces.size() == 2) {
    compensation_Instruct(pieces[1]);
  }
}

void HttpManager::compensation_Instruct(const std::string& text) {
  std::vector<std::string> pieces;
  if (_splitString(text.c_str(), '*', pieces) != 5) return;
  std::array<int, 5> values{};
  for (size_t i = 0; i < 5; ++i) {
    if (!toCount(pieces[i], values[i])) {
      engine::log("APP", "compensation refused, not five whole numbers: %s", text.c_str());
      return;
    }
  }
  // The notice shows what the profile took, not what was asked for.
  m_compensations = CUser::instance()->Compensate(values[0], values[1], values[2], values[3], values[4]);
  m_isCompensation = true;
}

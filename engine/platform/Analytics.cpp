/*
 * Turns each reported game event into a JSON line appended to a local file. The public methods
 * only name the record's kind and gather its fields; writeRecord adds the time, serialises the
 * record and appends it. No record depends on an earlier one, so start need not come first.
 */
#include "engine/platform/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// For example, startLevel("3") gives {"event":"startLevel","level":"3","time":...}, with the keys
// sorted by the JSON library. The compact form escapes line breaks inside text, so a record stays
// on one line.
void writeRecord(const std::string& kind, Json fields) {
  if (!Analytics::instance().isEnabled()) return;
  Json record = {{"event", kind}, {"time", static_cast<long long>(Clock::now())}};
  // Fields win over the two entries above, so a field called "event" or "time" would replace the
  // kind or the time.
  record.update(fields);
  // Text that is not valid UTF-8 is kept, with the bad bytes replaced, rather than lost.
  std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

  auto path = FileUtils::instance().writablePathFor(Analytics::kFileName);
  // With no writable path the record is dropped silently.
  if (!path) return;
  appendToRegularFile(*path, line.data(), line.size());
}

}  // namespace

Analytics& Analytics::instance() {
  static Analytics analytics;
  return analytics;
}

void Analytics::start(const std::string& appKey, const std::string& channel) {
  writeRecord("start", {{"keyed", !appKey.empty()}, {"channel", channel}});
}

void Analytics::setUserInfo(const std::string& user, int sex, int age, const std::string& platform) {
  writeRecord("userInfo", {{"user", user}, {"sex", sex}, {"age", age}, {"platform", platform}});
}

void Analytics::setUserLevel(const std::string& level) { writeRecord("userLevel", {{"level", level}}); }

void Analytics::startLevel(const std::string& level) { writeRecord("startLevel", {{"level", level}}); }

void Analytics::finishLevel(const std::string& level) { writeRecord("finishLevel", {{"level", level}}); }

void Analytics::failLevel(const std::string& level) { writeRecord("failLevel", {{"level", level}}); }

void Analytics::event(const std::string& id, const std::map<std::string, std::string>& attributes, int count) {
  // The attributes stay nested under their own key, so names chosen by the caller cannot clash
  // with the record's fields.
  writeRecord("custom", {{"id", id}, {"attributes", attributes}, {"count", count}});
}

void Analytics::use(const std::string& item, int amount, double price) {
  writeRecord("use", {{"item", item}, {"amount", amount}, {"price", price}});
}

void Analytics::buy(const std::string& item, int amount, double price) {
  writeRecord("buy", {{"item", item}, {"amount", amount}, {"price", price}});
}

void Analytics::bonus(const std::string& item, int amount, double price, int source) {
  writeRecord("bonus", {{"item", item}, {"amount", amount}, {"price", price}, {"source", source}});
}

// Shares its kind with the item form; a reader tells them apart by "coins" or "item".
void Analytics::bonus(double coins, int source) { writeRecord("bonus", {{"coins", coins}, {"source", source}}); }

}  // namespace engine

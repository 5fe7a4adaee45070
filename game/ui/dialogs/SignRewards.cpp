/*
 * Reads sign-in reward expressions, adds up equal rewards, and gives them to the profile. The sums
 * go through grantableRewards for display and through grantSignReward for the actual grant. Both
 * take their amount from grantableCount, so display and grant follow the same limit.
 */
#include "game/ui/dialogs/SignRewards.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Analytics.h"
#include "game/data/Expressions.h"
#include "game/data/GameitemTable.h"
#include "game/data/XmlValues.h"
#include "game/profile/User.h"

namespace {

// Source of the sign-in calendar in the analytics bonus records.
constexpr int kBonusSource = 3;

// The count comes first and the item id second: const_item(5, 12) gives five of item 12 under the
// key "const_item_12". On false, out may already be partly filled and must be dropped, as the
// caller does.
bool readReward(const ExpItem& call, SSignReward& out) {
  if (call.first == "crystal" && call.second.size() == 1) {
    out.key = "crystal";
    out.crystal = true;
    out.count = xmlToInt(call.second[0].c_str());
  } else if (call.first == "const_item" && call.second.size() == 2) {
    out.count = xmlToInt(call.second[0].c_str());
    const int id = xmlToInt(call.second[1].c_str());
    if (id <= 0) return false;
    out.itemId = static_cast<unsigned>(id);
    out.key = "const_item_" + std::to_string(id);
  } else {
    return false;
  }
  return out.count > 0;
}

// The first goods record granting the item, for its analytics name and price.
const CTGameitemInfo* goodsOfItem(unsigned itemId) {
  // The first match in the map's order wins. The pointer still belongs to the table, so the caller
  // must not free it.
  for (const auto& entry : CTGameitemInfoManager::instance()->m_gameitemMap)
    if (entry.second->m_type == static_cast<int>(itemId)) return entry.second.get();
  return nullptr;
}

}  // namespace

std::vector<SSignReward> sumSignRewards(const std::vector<std::string>& expressions) {
  // Keys sort as text, not as numbers: "const_item_10" comes before "const_item_2", and "crystal"
  // after both.
  std::map<std::string, SSignReward> byKey;
  for (const std::string& text : expressions) {
    ExpItemList calls;
    _expressions(text.c_str(), calls);
    for (const ExpItem& call : calls) {
      SSignReward reward;
      if (!readReward(call, reward)) {
        engine::log("APP", "sign-in reward skipped, not a count of crystals or items: %s", text.c_str());
        continue;
      }
      auto it = byKey.find(reward.key);
      if (it == byKey.end()) {
        byKey.emplace(reward.key, reward);
      } else {
        // The sum is made in long long because two int counts could overflow, then held to
        // kCrystalMax, which bounds summed items as well as crystals.
        it->second.count = static_cast<int>(
            std::min<long long>(static_cast<long long>(it->second.count) + reward.count, CUser::kCrystalMax));
      }
    }
  }
  std::vector<SSignReward> out;
  for (auto& entry : byKey) out.push_back(entry.second);
  return out;
}

int grantableCount(const SSignReward& reward) {
  CUser* user = CUser::instance();
  return reward.crystal ? user->addableCrystals(reward.count) : user->addableItems(reward.itemId, reward.count);
}

std::vector<SSignReward> grantableRewards(const std::vector<SSignReward>& rewards) {
  std::vector<SSignReward> out;
  // Each reward is taken by copy, so lowering its count leaves the caller's list as it was.
  for (SSignReward reward : rewards) {
    reward.count = grantableCount(reward);
    if (reward.count > 0) out.push_back(reward);
  }
  return out;
}

int grantSignReward(const SSignReward& reward) {
  // The amount is asked for again, because the profile may have changed since the rewards were
  // shown.
  const int count = grantableCount(reward);
  if (count <= 0) return 0;
  CUser* user = CUser::instance();
  engine::Analytics& analytics = engine::Analytics::instance();
  if (reward.crystal) {
    user->addCrystal(count);
    analytics.bonus(count, kBonusSource);
  } else {
    user->addItem(reward.itemId, count);
    // Items without a goods record are still granted; only their analytics record is left out.
    if (const CTGameitemInfo* goods = goodsOfItem(reward.itemId))
      analytics.bonus(goods->m_SID, count, goods->m_counts, kBonusSource);
  }
  return count;
}

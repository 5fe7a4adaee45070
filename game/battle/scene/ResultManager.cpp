/*
 * Collects the figures of one stage and turns them into stars, a reward and the profile's best
 * grade. stageInit comes first, since it finds the level record that the three tests and the
 * reward read. The battle then feeds the counters, and computerResult runs the tests and uses the
 * star count as the index of the reward.
 */
#include "game/battle/scene/ResultManager.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"
#include "game/data/GamelevelTable.h"
#include "game/profile/User.h"

namespace {

// The boss level's score by progress index.
constexpr int kBossScore[] = {150,  400,  800,  1300,  1800,  2400,  3000,  4000,  5000,  6000,  7000,
                              8200, 9400, 10200, 11400, 12600, 13800, 15000, 16200, 18700, 0};

}  // namespace

void ResultManager::stageInit() {
  m_treasureRatio = 0.f;
  m_treasureTotal = m_treasureCollected = 0;
  m_time = m_score = 0.f;
  const int stage = CUser::instance()->getselectStageID();
  // The selected stage counts from 0 and the records from 1: stage 0 reads record 1.
  m_levelInfo = CTGamelevelInfoManager::instance()->m_infoMap.find(unsigned(stage + 1));
  if (!m_levelInfo) engine::log("APP", "stage %d has no rating record; it earns no stars and no reward", stage + 1);
}

bool ResultManager::getTreasureResult() {
  // With no treasure in the stage the division is skipped and the ratio keeps its value, 0 after
  // stageInit. Collecting 3 of 4 gives 0.75, which passes a rate of 75.
  if (m_treasureTotal != 0) m_treasureRatio = float(m_treasureCollected) / float(m_treasureTotal);
  m_treasureRatio = std::min(m_treasureRatio, 1.f);
  return m_levelInfo && m_treasureRatio >= m_levelInfo->m_treasureRate / 100.f;
}

bool ResultManager::getTimeResult() const { return m_levelInfo && m_time <= m_levelInfo->m_standardTime; }

bool ResultManager::getScoreResult() const { return m_levelInfo && m_score >= m_levelInfo->m_standardScore; }

int ResultManager::computerResult() {
  int stars = 0;
  if (getTreasureResult()) ++stars;
  if (getTimeResult()) ++stars;
  if (getScoreResult()) ++stars;
  m_reward = 0.f;
  if (m_levelInfo) {
    const int rewards[] = {m_levelInfo->m_ALevelReward, m_levelInfo->m_SLevelReward, m_levelInfo->m_SSLevelReward,
                           m_levelInfo->m_SSSLevelReward};
    // Stars run from 0 to 3 and match the four entries: none pays the A reward, three the SSS one.
    m_reward = float(rewards[stars]);
  }
  CUser* user = CUser::instance();
  const int stage = user->getselectStageID();
  if (stage >= 0 && stage < CUser::kStageMax && stars > user->m_stageResults[stage]) user->m_stageResults[stage] = stars;
  return stars;
}

int ResultManager::getBossScore(int index) {
  if (index < 0 || index >= int(std::size(kBossScore))) return 0;
  return kBossScore[index];
}

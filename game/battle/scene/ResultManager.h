#pragma once
// The stage rating: up to three stars for a finished stage (treasure share,
// time, score) and the crystal reward the stars earn from the stage's level
// record; also the fixed score table of the boss level. The battle resets it
// when it starts and feeds it while it runs.

#include "game/data/Singleton.h"

class CTGamelevelInfo;

class ResultManager : public CSingleton<ResultManager> {
 public:
  // Resets the figures for the stage selected in the profile.
  void stageInit();

  // Treasure share collected (refreshing the ratio), time and score against
  // the stage's targets. Without a level record every test fails.
  bool getTreasureResult();
  bool getTimeResult() const;
  bool getScoreResult() const;
  // Stars won (0 to 3); sets the reward and raises the profile's best grade
  // of the stage.
  int computerResult();
  // The boss level's score for its progress index; 0 outside the table.
  static int getBossScore(int index);

  void addTreasureTotal() { ++m_treasureTotal; }
  void addTreasureCollected() { ++m_treasureCollected; }
  void setTime(float seconds) { m_time = seconds; }
  void setScore(float score) { m_score = score; }

  float getTreasureRatio() const { return m_treasureRatio; }
  int getTreasureTotal() const { return m_treasureTotal; }
  int getTreasureCollected() const { return m_treasureCollected; }
  float getTime() const { return m_time; }
  float getScore() const { return m_score; }
  float getReward() const { return m_reward; }
  const CTGamelevelInfo* getLevelInfo() const { return m_levelInfo; }

 private:
  friend class CSingleton<ResultManager>;
  ResultManager() = default;

  float m_treasureRatio = 1.f;
  int m_treasureTotal = 0;
  int m_treasureCollected = 0;
  float m_time = 0.f;
  float m_score = 0.f;
  float m_reward = 0.f;
  const CTGamelevelInfo* m_levelInfo = nullptr;
};

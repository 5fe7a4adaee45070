#pragma once
// The results of a won battle: three targets (treasure, score, time) slide in
// one after the other, the treasure share and the score count up, each row
// stamps its pass or fail badge, the grade stamps drop onto the colour bar
// once all three rows are done, and the crystal reward slides in and counts
// up. The receive button (touch or confirm) grants the reward, runs the
// battle's callback and closes the dialog; no other key does anything.

#include <array>
#include <functional>
#include <string>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class LabelAtlas;
class LayerColor;
class Node;
class Sprite;
class Touch;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

class CAccountsUI : public CUIBaseLayer {
 public:
  typedef std::array<int, 8> Values;

  // The values as the battle computed them; back runs once the reward is received.
  static CAccountsUI* create(int treasurePercent, int treasurePassed, int score, int scorePassed, int time,
                             int timePassed, int reward, int stars, std::function<void()> back);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // The count-ups: start, and one step each frame.
  void starNumbers();
  void starNumbers2();
  void starNumbers3();
  void updateNumbers();
  void updateNumbers2();
  void updateNumbers3();
  // The time row's badges; a finished row; the reward's arrival.
  void endeffect2();
  void endeffect3();
  void endeffect();
  // Grants the reward, runs the callback and closes.
  void receive();

  // The minutes and the seconds ("00", "05", "59") of a time in seconds.
  static std::string minutesText(int seconds);
  static std::string secondsText(int seconds);
  // Where the percent sign stands right of the panel's centre for the shown value.
  static float percentOffset(int shown);

  // What the dialog shows, for its tests.
  Values getValues() const {
    return {m_treasurePercent, m_treasurePassed, m_score, m_scorePassed, m_time, m_timePassed, m_reward, m_stars};
  }
  engine::ui::Scale9Sprite* getPanel() const { return m_panel; }
  engine::Sprite* getReceiveButton() const { return m_receiveButton; }
  engine::LabelAtlas* getTreasureLabel() const { return m_treasureLabel; }
  engine::LabelAtlas* getScoreLabel() const { return m_scoreLabel; }
  engine::LabelAtlas* getRewardLabel() const { return m_rewardLabel; }
  int getStampCalls() const { return m_stampCalls; }

 private:
  friend class engine::Creator;
  CAccountsUI() = default;

  void _build();
  void _buildRows(float W, float H);
  void _buildReward(float H, const engine::Size& visible);
  void _buildGrade(engine::Node* bar);
  void _addBadges(const char* first, const char* second, bool passed, const engine::Vec2& at, int z);
  void _slideIn(const char* name, const engine::Vec2& to, float delay, std::function<void()> then = {});
  // Shows both badges of a row; the second stamps away and then runs then.
  void _stampBadges(const char* first, const char* second, std::function<void()> then);
  void _revealGrade();
  engine::LabelAtlas* _addNumber(engine::Node* parent, const std::string& text, const engine::Vec2& at, float scale,
                                 const char* name = "");
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(bool confirm, engine::Event* event);

  // One step of a count-up; false once it has stopped (nothing left, or no label).
  static bool _stepCount(int& left, int& shown, int step, bool& running, engine::LabelAtlas* label);

  int m_treasurePercent = 0, m_treasurePassed = 0, m_score = 0, m_scorePassed = 0;
  int m_time = 0, m_timePassed = 0, m_reward = 0, m_stars = 0;
  std::function<void()> m_callback;
  CUIListeners m_listeners;
  engine::LayerColor* m_dimLayer = nullptr;
  engine::ui::Scale9Sprite* m_panel = nullptr;
  engine::Sprite* m_closeButton = nullptr;
  engine::Node* m_pressedButton = nullptr;
  engine::Sprite* m_receiveButton = nullptr;
  engine::LabelAtlas* m_treasureLabel = nullptr;
  engine::LabelAtlas* m_scoreLabel = nullptr;
  engine::LabelAtlas* m_rewardLabel = nullptr;
  engine::LabelAtlas* m_rewardSlash = nullptr;
  int m_treasureLeft = 0, m_treasureShown = 0, m_treasureStep = 0;
  int m_scoreLeft = 0, m_scoreShown = 0, m_scoreStep = 0;
  int m_rewardLeft = 0, m_rewardShown = 0, m_rewardStep = 0;
  bool m_countingTreasure = false, m_countingScore = false, m_countingReward = false;
  int m_stampCalls = 0;
  bool m_built = false;
  bool m_received = false;
};

// The results dialog's sequence: the count-ups (one step a frame), the row
// badges, the grade stamps once all three rows are done, the reward's
// arrival, and the receive button with its input.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/DigitLabel.h"
#include "game/ui/dialogs/CAccountsUI.h"

using namespace engine;

namespace {

constexpr float kPanelWidth = 420.f;
constexpr float kPanelHeight = 220.f;

// value / parts, rounded up.
int stepFor(int value, int parts) { return value / parts + (value % parts > 0 ? 1 : 0); }

// Grows to 2.4 while fading out in 0.4 s, then runs then.
FiniteTimeAction* stampAway(std::function<void()> then) {
  // then is added last, so it runs when both the growing and the fading are over.
  std::vector<FiniteTimeAction*> steps{Spawn::create({ScaleTo::create(0.4f, 2.4f), FadeOut::create(0.4f)})};
  if (then) steps.push_back(CallFunc::create(std::move(then)));
  return Sequence::create(steps);
}

}  // namespace

// Runs each frame, but a count does nothing until its start method has set its flag.
void CAccountsUI::update(float) {
  updateNumbers();
  updateNumbers2();
  updateNumbers3();
}

void CAccountsUI::starNumbers() {
  m_countingTreasure = true;
  // Below 40 the step is 2, from 40 on a twentieth rounded down, so it is at least 2 either way:
  // 39 takes 20 frames, 100 takes 20 steps of 5.
  m_treasureStep = m_treasurePercent < 40 ? 2 : m_treasurePercent / 20;
  m_treasureLeft = m_treasurePercent;
  m_treasureShown = 0;
  if (m_treasureLabel) m_treasureLabel->setVisible(true);
  if (Node* percent = m_panel ? m_panel->getChildByName("percent") : nullptr) percent->setVisible(true);
}

void CAccountsUI::starNumbers2() {
  m_countingScore = true;
  m_scoreShown = 0;
  // Rounding up keeps the step above 0 for small scores: 20 / 30 would give 0 and the count would
  // never end. A score of 100 goes up by 4 in 25 frames.
  m_scoreStep = stepFor(m_score, 30);
  m_scoreLeft = m_score;
  if (m_scoreLabel) m_scoreLabel->setVisible(true);
}

void CAccountsUI::starNumbers3() {
  m_countingReward = true;
  m_rewardShown = 0;
  // Spread over at most 60 frames: 150 goes up by 3 in 50.
  m_rewardStep = stepFor(m_reward, 60);
  m_rewardLeft = m_reward;
}

// The last step adds just what is left, so the shown number ends exactly on the value. False comes
// on the call after that step, and at once without a label, so a missing label does not hold its
// row up.
bool CAccountsUI::_stepCount(int& left, int& shown, int step, bool& running, LabelAtlas* label) {
  if (label && left > 0) {
    const int add = std::min(step, left);
    left -= add;
    shown += add;
    showNumber(label, shown);
    return true;
  }
  running = false;
  return false;
}

void CAccountsUI::updateNumbers() {
  if (!m_countingTreasure) return;
  if (_stepCount(m_treasureLeft, m_treasureShown, m_treasureStep, m_countingTreasure, m_treasureLabel)) {
    if (Node* percent = m_panel ? m_panel->getChildByName("percent") : nullptr)
      percent->setPositionX(kPanelWidth / 2 + percentOffset(m_treasureShown));
    return;
  }
  // Reached once per count, as _stepCount has just cleared the flag tested at the top.
  _stampBadges("scoreLevel1", "scoreLevel2", [this] { endeffect3(); });
}

void CAccountsUI::updateNumbers2() {
  if (!m_countingScore) return;
  if (!_stepCount(m_scoreLeft, m_scoreShown, m_scoreStep, m_countingScore, m_scoreLabel))
    _stampBadges("killLevel1", "killLevel2", [this] { endeffect3(); });
}

void CAccountsUI::updateNumbers3() {
  if (m_countingReward) _stepCount(m_rewardLeft, m_rewardShown, m_rewardStep, m_countingReward, m_rewardLabel);
}

// then runs after the second badge's 0.4 s stamp, not when the badges appear.
void CAccountsUI::_stampBadges(const char* first, const char* second, std::function<void()> then) {
  if (!m_panel) return;
  if (Node* badge = m_panel->getChildByName(first)) badge->setVisible(true);
  Node* badge = m_panel->getChildByName(second);
  if (!badge) return;  // without it the grade is not told this row is done
  badge->setVisible(true);
  badge->runAction(stampAway(std::move(then)));
}

void CAccountsUI::endeffect2() {
  _stampBadges("gametimeLevel1", "gametimeLevel2", [this] { endeffect(); });
}

// The end of the time row: it reports the row like the other two and also brings in the reward,
// without waiting for the treasure and score counts.
void CAccountsUI::endeffect() {
  endeffect3();
  if (m_rewardSlash) m_rewardSlash->setVisible(true);
  if (m_rewardLabel) m_rewardLabel->setVisible(true);
  if (!m_panel) return;
  const float H = kPanelHeight;
  if (Node* word = m_panel->getChildByName("rewardsword")) {
    const float w = word->getContentSize().width;
    word->runAction(Sequence::create({DelayTime::create(1.f), MoveTo::create(0.2f, Vec2(w / 2 + 5, H / 2 - 75))}));
  }
  if (Node* plate = m_panel->getChildByName("levelupbutton2222")) {
    const float pw = plate->getContentSize().width;
    // The amount starts counting when the plate has arrived, 1.2 s after this call.
    plate->runAction(
        Sequence::create({DelayTime::create(1.f), MoveTo::create(0.2f, Vec2(kPanelWidth / 2 + pw / 2 + 20, 45)),
                          CallFunc::create([this] { starNumbers3(); })}));
  }
}

// The three rows may finish in any order; the last of them reveals the grade.
void CAccountsUI::endeffect3() {
  if (++m_stampCalls < 3) return;
  _revealGrade();
}

void CAccountsUI::_revealGrade() {
  Node* bar = m_panel ? m_panel->getChildByName("colourbar") : nullptr;
  if (!bar) return;
  struct Drop {
    const char* name;
    float delay, duration;
  };
  // clang-format off
  const Drop a[] = {{"LEVEL_A", 0.f, 0.15f}};
  const Drop s[] = {{"LEVEL_S", 0.f, 0.2f}};
  const Drop ss[] = {{"LEVEL_S", 0.f, 0.15f}, {"LEVEL_SS", 0.5f, 0.15f}};
  // A bar with LEVEL_SSS also carries LEVEL_SS and LEVEL_S, so the checks below ask for the
  // longest grade first. Its third stamp lands at 1.15 s.
  const Drop sss[] = {{"LEVEL_S", 0.f, 0.15f}, {"LEVEL_SS", 0.5f, 0.15f}, {"LEVEL_SSS", 1.f, 0.15f}};
  // clang-format on
  auto drop = [bar](const Drop* drops, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      Node* stamp = bar->getChildByName(drops[i].name);
      if (!stamp) continue;
      // The stamp starts 15 times its size, still transparent from _buildGrade, and shrinks into
      // place as it fades in.
      stamp->setScale(15.f);
      stamp->runAction(Sequence::create(
          {DelayTime::create(drops[i].delay),
           Spawn::create({ScaleTo::create(drops[i].duration, 1.f), FadeIn::create(drops[i].duration)})}));
    }
  };
  // The grade is read from the stamps the bar carries.
  if (bar->getChildByName("LEVEL_A"))
    drop(a, 1);
  else if (bar->getChildByName("LEVEL_SSS"))
    drop(sss, 3);
  else if (bar->getChildByName("LEVEL_SS"))
    drop(ss, 2);
  else if (bar->getChildByName("LEVEL_S"))
    drop(s, 1);
}

void CAccountsUI::receive() {
  if (m_received) return;
  // Set before anything else, so a second touch or key, or a call from within the callback, cannot
  // grant the reward twice.
  m_received = true;
  // The profile refuses a total above its cap: a reward near it is granted up to the cap.
  CUser* user = CUser::instance();
  // Added as long long so that the sum cannot wrap before it is capped; a negative reward counts
  // as 0.
  const long long total = static_cast<long long>(user->getCrystal()) + std::max(m_reward, 0);
  user->setCrystal(static_cast<unsigned>(std::min<long long>(total, CUser::kCrystalMax)));
  // The callback may replace the scene: the dialog stays alive until it has left.
  RefPtr<CAccountsUI> keep(this);
  const std::function<void()> back = m_callback;
  if (back) back();
  // The callback may already have taken the dialog off its parent.
  if (getParent()) removeFromParentAndCleanup(true);
}

bool CAccountsUI::_touchBegan(Touch* touch) {
  if (m_receiveButton && isTouchOn(m_receiveButton, touch)) {
    m_receiveButton->setScale(1.1f);
    m_pressedButton = m_receiveButton;
  }
  return true;
}

// Sliding off the button gives the press up for good: coming back does not renew it, and lifting
// the finger then does nothing.
void CAccountsUI::_touchMoved(Touch* touch) {
  if (!m_pressedButton || m_pressedButton != m_receiveButton || isTouchOn(m_receiveButton, touch)) return;
  m_receiveButton->setScale(1.f);
  m_pressedButton = nullptr;
}

void CAccountsUI::_touchEnded(Touch* touch) {
  if (!m_pressedButton || m_pressedButton != m_receiveButton || !isTouchOn(m_receiveButton, touch)) return;
  m_receiveButton->setScale(1.f);
  // Cleared before receive, which can take the dialog down.
  m_pressedButton = nullptr;
  receive();
}

void CAccountsUI::_key(bool confirm, Event* event) {
  if (confirm) {
    CThreadAudio::playEffect("sound/touch.mp3");
    if (m_receiveButton) receive();
  }
  event->stopPropagation();  // nothing below reacts, the back keys included
}

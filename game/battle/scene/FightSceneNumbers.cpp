// The numbers and bars of the heads-up display: numbers jumping out of the
// dragon, the enemies and the pick-ups, the dragon's hit-point bar, the skill
// button's energy ring, the boss panels' stacked bars, the energy-up tip and
// the running time.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/scene/BossInfoPanel.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/SkillButton.h"
#include "game/data/EnemyTable.h"
#include "game/data/InfoTable.h"
#include "game/profile/User.h"
#include "game/ui/common/CVisibleRect.h"

using engine::FiniteTimeAction;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

namespace {

// Turns changes of value into short animations. The jumping numbers are labels made by numberLabel
// that remove themselves at the end of their action, so nothing keeps track of them. The hit-point
// and energy handlers receive old and new values and move bars that the display already holds.
// Boss bars need _createBossHP first, because _toBossHP finds its panel by the name or key stored
// there and returns how long its animation takes.
constexpr float kPi = 3.14159265358979f;

// A number of the digit strip (twelve cells from '.'), written ".%d" and
// standing on its lower middle; null when the strip does not load.
engine::LabelAtlas* numberLabel(const char* strip, int value) {
  engine::Texture2D* sheet = engine::TextureCache::instance().addImage(strip);
  // A strip narrower than twelve pixels would give cells of width zero in the division below.
  if (!sheet || sheet->getPixelsWide() < 12) return nullptr;
  engine::LabelAtlas* label = engine::LabelAtlas::create("." + std::to_string(value), strip,
                                                         sheet->getPixelsWide() / 12, sheet->getPixelsHigh(), '.');
  if (label) label->setAnchorPoint(Vec2(0.5f, 0.f));
  return label;
}

float glyphHeight(const engine::LabelAtlas* label) { return label->getContentSize().height; }

}  // namespace

void CFightScene::_jumpNumber(int value, const Vec2& at, bool drift) {
  // Values from 101 up use the second strip; 100 itself still uses the first.
  engine::LabelAtlas* label = numberLabel(value > 100 ? "ui/jump_number_diamond.png" : "ui/jump_number.png", value);
  if (!label) return;
  label->setPosition(at.x, at.y + 10.f);
  // The qualified call goes straight to the Layer version, past any addChild of the scene's own.
  // The z order puts the number just below the display.
  Layer::addChild(label, _numberZOrder());
  const float h = glyphHeight(label);
  if (drift) {
    label->runAction(Sequence::create(
        {Spawn::create({engine::MoveBy::create(1.f, Vec2(0.f, h * 4.5f)),
                        engine::EaseOut::create(engine::FadeTo::create(1.f, 0), 0.4f)}),
         engine::RemoveSelf::create(true)}));
    return;
  }
  label->runAction(Sequence::create(
      {engine::ScaleTo::create(0.f, 0.f), engine::ScaleTo::create(0.3f, 1.f), engine::DelayTime::create(0.15f),
       Spawn::create({engine::MoveBy::create(0.3f, Vec2(0.f, h * 1.88f)),
                      engine::EaseOut::create(engine::FadeTo::create(0.3f, 0), 0.3f)}),
       engine::RemoveSelf::create(true)}));
}

void CFightScene::_jumpNumberHero(int value, const Vec2& at) {
  engine::LabelAtlas* label = numberLabel("ui/hurt_number.png", value);
  if (!label) return;
  label->setPosition(at);
  Layer::addChild(label, 50);
  // Rise, hold and fade follow one another, so the number stays for 0.9 seconds and begins to fade
  // only after 0.6.
  label->runAction(Sequence::create({engine::MoveBy::create(0.3f, Vec2(0.f, glyphHeight(label) * 2.88f)),
                                     engine::DelayTime::create(0.3f),
                                     engine::EaseOut::create(engine::FadeTo::create(0.3f, 0), 0.3f),
                                     engine::RemoveSelf::create(true)}));
}

void CFightScene::_jumpNumberEnemy(int value, const Vec2& at, bool crit) {
  if (!CTInfo::instance()->m_isShowDamage) return;
  engine::LabelAtlas* label = numberLabel(crit ? "ui/crit_number.png" : "ui/damage_number.png", value);
  if (!label) return;
  // The scatter has a generator of its own: showing numbers or not must not
  // change the battle's rolls.
  const float theta = _numberRoll() * 2.f * kPi;
  // Angle and distance place the number on a ring 20 to 50 points from the hit, so that quick hits
  // do not cover each other. Rolls of 0.5 and 0.5 give half a turn and 35 points, which is 35 to
  // the left.
  const float rho = 20.f + _numberRoll() * 30.f;
  label->setPosition(at.x + rho * std::cos(theta), at.y + rho * std::sin(theta));
  Layer::addChild(label, 50);
  if (crit) {
    // A critical number drifts on along the same angle by 10 to 30 points, so it moves away from
    // the hit and not across it.
    const float sigma = 10.f + _numberRoll() * 20.f;
    label->runAction(Sequence::create(
        {engine::ScaleTo::create(0.15f, 3.f), engine::ScaleTo::create(0.1f, 1.2f),
         Spawn::create({engine::MoveBy::create(0.7f, Vec2(sigma * std::cos(theta), sigma * std::sin(theta))),
                        engine::FadeOut::create(0.7f)}),
         engine::RemoveSelf::create(true)}));
    return;
  }
  label->runAction(Sequence::create({engine::ScaleTo::create(0.1f, 1.7f), engine::ScaleTo::create(0.1f, 1.2f),
                                     engine::FadeOut::create(0.5f), engine::RemoveSelf::create(true)}));
}

void CFightScene::_ENtip(const Vec2& at) {
  engine::Sprite* tip = engine::Sprite::create("ENUP.png");
  if (!tip) return;
  tip->setPosition(at);
  Layer::addChild(tip, 50);
  tip->runAction(Sequence::create({engine::MoveBy::create(0.5f, Vec2(0.f, 50.f)), engine::FadeOut::create(0.5f),
                                   engine::RemoveSelf::create(true)}));
}

// Divides by two to the 31st, so a draw of 1073741824 gives 0.5. Float rounding can take the
// largest 31-bit draws to exactly 1, which as an angle is a full turn and equals 0.
float CFightScene::_numberRoll() { return float(m_numberRandom.nextLong()) / 2147483648.f; }

// One below the UI layer, so the display covers these numbers; 0 while there is no layer.
int CFightScene::_numberZOrder() const { return m_uiLayer ? m_uiLayer->getLocalZOrder() - 1 : 0; }

void CFightScene::_toHeroHP(CFSObject*, int oldMax, int oldCur, int max, int cur, bool changed) {
  // Both maxima are divisors below, so zero or less is turned away here.
  if (!changed || !m_heroHPBar || oldMax <= 0 || max <= 0) return;
  // Two running progress actions would fight over the bar. The new one starts from the old value
  // it is given, not from where the bar stood: 80 of 100 falling to 50 of 100 runs from 80 to 50
  // percent.
  m_heroHPBar->stopAllActions();
  m_heroHPBar->runAction(
      engine::ProgressFromTo::create(0.3f, float(oldCur) / float(oldMax) * 100.f, float(cur) / float(max) * 100.f));
}

void CFightScene::_toHeroEN(CFSObject*, int, int, int max, int cur, bool changed) {
  // Without a skill button there is nothing to fill.
  if (!changed || !m_skillButton || _isSkillRunning()) return;
  // A full ring is not written again from here. The tutorial is told of it on each further energy
  // change, and the fired mark keeps its entry from starting twice.
  if (m_skillButton->isFull()) {
    _enterNewbieLevelup("oneAppearENEnemy");
    return;
  }
  m_skillButton->setValue(max > 0 ? float(cur) / float(max) : 0.f);
}

void CFightScene::_skillButtonLoopScale() {
  // Found by tag in the UI layer; with no layer or no such child the cast gives null and nothing
  // happens.
  if (auto* button = dynamic_cast<_CSkillButton*>(m_uiLayer ? m_uiLayer->getChildByTag(kSkillButtonTag) : nullptr))
    button->LoopScale();
}

void CFightScene::_createBossHP(CFSObject* boss) {
  if (!m_uiLayer) return;
  const float w = CVisibleRect::getVisibleRect().size.width;
  if (!CUser::instance()->m_isBossMode) {
    if (BossInfoPanel* panel = BossInfoPanel::create(boss)) {
      panel->setPosition(w - 210.f, 20.f);
      // _toBossHP finds the panel by this name when boss mode is off; in boss mode it uses the map
      // filled below.
      m_uiLayer->addChild(panel, 0, std::string("BossInfoPanel"));
    }
    return;
  }
  auto* enemy = dynamic_cast<IFightEnemy*>(boss);
  const CTEnemy* record = enemy ? enemy->getTEnemy() : nullptr;
  SmallBossInfoPanel* panel = SmallBossInfoPanel::create(boss);
  if (!panel || !record) return;
  m_smallBossPanels.emplace(record->m_Name, panel);
  // Offsets from the right edge and the bottom, two columns by two rows. The panel is already in
  // the map when its slot is chosen, so a size of 1 gives slot 0 and a size of 3 gives slot 2, in
  // the upper row.
  static const Vec2 kSlots[] = {{120.f, 10.f}, {380.f, 10.f}, {120.f, 40.f}, {380.f, 40.f}};
  // Past the four slots, the last one. Placed before it is added: the panel
  // keeps its name on screen from where it enters.
  const size_t slot = std::min(m_smallBossPanels.size() - 1, std::size(kSlots) - 1);
  panel->setPosition(w - kSlots[slot].x, kSlots[slot].y);
  m_uiLayer->addChild(panel, 0);
}

float CFightScene::_toBossHP(CFSObject* boss, int oldMax, int oldCur, int, int cur, bool changed) {
  auto* enemy = dynamic_cast<IFightEnemy*>(boss);
  const CTEnemy* record = enemy ? enemy->getTEnemy() : nullptr;
  // Zero means that no animation was started; the other early returns below say the same.
  if (!record || !changed || !m_uiLayer) return 0.f;
  BossInfoPanel* panel = nullptr;
  if (CUser::instance()->m_isBossMode) {
    auto it = m_smallBossPanels.find(record->m_Name);
    if (it != m_smallBossPanels.end()) panel = it->second;
  } else {
    panel = dynamic_cast<BossInfoPanel*>(m_uiLayer->getChildByName("BossInfoPanel"));
  }
  const int n = int(record->m_HP.size());
  if (!panel || n == 0) return 0.f;
  // Each bar stands for an equal share; with fewer points than bars, one bar
  // holds them all.
  const int per = oldMax / n > 0 ? oldMax / n : std::max(oldMax, 1);
  const bool healing = oldCur < cur;
  const std::vector<engine::ProgressTimer*>& bars = panel->getBars();
  if (!healing && bars.empty()) return 0.f;
  struct Change {
    int bar;
    float from, to;
  };
  std::vector<Change> changes;
  int oldLeft = oldCur, newLeft = cur;
  // The last index is the bottom bar and holds the lowest points. With 300 points on three bars,
  // falling from 250 to 120 leaves bar 2 full, takes bar 1 from 1 to 0.2 and bar 0 from 0.5 to 0,
  // so the changes are listed as bars 1, 0.
  for (int i = n - 1; i >= 0; --i) {
    const float fo = per <= oldLeft ? 1.f : float(oldLeft) / float(per);
    const float fn = per <= newLeft ? 1.f : float(newLeft) / float(per);
    oldLeft = std::max(0, oldLeft - per);
    newLeft = std::max(0, newLeft - per);
    // Once the larger of the two values has run out, all bars above are empty before and after.
    if (healing ? fn <= 0.f : fo <= 0.f) break;
    if (fo != fn) changes.push_back({i, fo, fn});
  }
  const size_t k = changes.size();
  for (size_t j = 0; j < k; ++j) {
    // The record may name more bars than the panel has; those are skipped but keep their turn in
    // the delays.
    if (size_t(changes[j].bar) >= bars.size()) continue;
    engine::ProgressTimer* bar = bars[size_t(changes[j].bar)];
    // Healing fills from the bottom bar up, damage drains from the top bar down.
    const float delay = 0.3f * float(healing ? j : k - 1 - j);
    bar->stopAllActions();
    bar->runAction(Sequence::create({engine::DelayTime::create(delay),
                                     engine::ProgressFromTo::create(0.3f, changes[j].from * 100.f, changes[j].to * 100.f)}));
  }
  if (!healing) {
    if (auto* count = dynamic_cast<engine::LabelAtlas*>(panel->getChildByName("BossHPCount")))
      count->setString("/" + std::to_string(k > 0 ? n - changes.front().bar : n));
  }
  // The bars run one after another, so two changes take 0.6 seconds.
  return k > 0 ? 0.3f * float(k) : 0.f;
}

void CFightScene::_timeT(float) {
  // The clock stops once the battle is decided, so the results and the
  // records after them show the time the rating took.
  if (m_gameOver || m_missionComplete) return;
  ++m_elapsedSeconds;
  if (!m_timeLabel) return;
  const int minutes = m_elapsedSeconds / 60, seconds = m_elapsedSeconds % 60;
  char text[24];
  // Seconds below ten get a leading zero: 65 reads "1.05" and 75 reads "1.15". The separator is a
  // point because a strip of twelve cells from '.' ends at '9', before ':'.
  std::snprintf(text, sizeof text, seconds > 9 ? "%d.%d" : "%d.0%d", minutes, seconds);
  m_timeLabel->setString(text);
}

/*
 * Runs the dragon's awakening from the button to the closing wave. Ready and _iconStart grant a
 * run and arm the button, whose touch goes to the battle; start then awakens the hero, slows time
 * and queues _timeRecover and _over as actions on the battle. m_run is set by start and cleared by
 * _over, which also settles whether m_free or m_charged pays. The queued actions may outlive this
 * object, so their callbacks go through guarded and m_alive.
 */
#include "game/battle/skills/AwakeSkill.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/effect_tip.h"
#include "game/battle/skills/SkillCast.h"
#include "game/battle/skills/SkillKinds.h"
#include "game/data/GameitemTable.h"
#include "game/data/ScreenInfo.h"
#include "game/profile/Hero.h"
#include "game/profile/User.h"

using engine::Vec2;

namespace {

constexpr float kWaveLife = 0.96f;

CFSBaseHero* battleHero(CFightScene* battle) {
  return battle ? dynamic_cast<CFSBaseHero*>(battle->getHero()) : nullptr;
}

template <class F>
engine::FiniteTimeAction* guarded(const std::shared_ptr<bool>& token, F fn) {
  // The skill holds the only strong reference to the token, so this one expires when the skill is
  // destroyed and the callback then does nothing instead of using a dead this.
  std::weak_ptr<bool> alive = token;
  return engine::CallFunc::create([alive, fn]() {
    if (!alive.expired()) fn();
  });
}

}  // namespace

AwakeSkill::AwakeSkill() { init(); }

// Defined here because the header only declares effect_tip, and destroying the unique_ptrs needs
// the complete type.
AwakeSkill::~AwakeSkill() = default;

// Appends to m_glyphs without clearing it, so the constructor's call should stay the only one. The
// glyphs attach to the current battle's layer, so the battle has to exist by then. Without an
// equipped dragon the duration is 0.
void AwakeSkill::init() {
  CHero* dragon = CUser::instance()->getequipedHero();
  m_duration = dragon ? dragon->getBall() : 0.f;
  for (const char* glyph :
       {"skillname/shen_a.png", "skillname/long_a.png", "skillname/jue_a.png", "skillname/xing_a.png"}) {
    m_glyphs.push_back(std::make_unique<effect_tip>(glyph));
  }
}

void AwakeSkill::initButton(bool ready) {
  CFightScene* battle = CFightScene::instance();
  if (!battle) return;
  if (engine::Sprite* bar = engine::Sprite::create("awake/awakeBar.png")) {
    m_bar = engine::ProgressTimer::create(bar);
    m_bar->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint at the left and change along x only, the bar empties toward its left end.
    m_bar->setMidpoint(Vec2(0.f, 0.f));
    m_bar->setBarChangeRate(Vec2(1.f, 0.f));
    m_bar->setPercentage(0.f);
    m_bar->setPosition(181.f, 53.f);
    battle->addUI(m_bar.get(), 20);
  }
  m_frame = engine::Sprite::create("awake/awakeFrame.png");
  if (m_frame) {
    m_frame->setPosition(160.f, 60.f);
    m_frame->setVisible(false);
    battle->addUI(m_frame.get(), 21);
  }
  if (engine::Sprite* unactive = engine::Sprite::create("awake/awakeUnactive.png")) {
    unactive->setPosition(45.f, 80.f);
    unactive->setVisible(false);
    battle->addUI(unactive, 21);
  }
  m_button = engine::ui::ImageView::create("awake/awakeActive.png");
  if (m_button) {
    m_button->setPosition(Vec2(45.f, 80.f));
    m_button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeTo::create(0.2f, 0), engine::FadeIn::create(0.2f), engine::DelayTime::create(0.2f)})));
    battle->addUI(m_button.get(), 22);
  }
  m_freeBadge = engine::Sprite::create("ui/freeSkill.png");
  if (m_freeBadge) {
    m_freeBadge->setPosition(45.f, 80.f);
    m_freeBadge->setScale(0.8f);
    m_freeBadge->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.3f, 0.8f)})));
    m_freeBadge->setVisible(false);
    battle->addUI(m_freeBadge.get(), 23);
  }
  _armButton(ready);
  if (ready) m_charged = true;
}

void AwakeSkill::_armButton(bool on) {
  if (!m_button) return;
  m_button->setVisible(on);
  m_button->setTouchEnabled(on);
  if (on) {
    // Looks up the current battle at the touch, so the listener holds no pointer to this skill.
    m_button->addTouchEventListener([](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      if (CFightScene* battle = CFightScene::instance()) battle->onAwakeSkillClicked(sender, type);
    });
  } else {
    m_button->addTouchEventListener(nullptr);
  }
}

void AwakeSkill::Ready(bool) {
  // A grant during a run is dropped, not kept for later.
  if (m_run) return;
  _armButton(true);
  m_free = true;
  if (m_freeBadge) m_freeBadge->setVisible(true);
}

void AwakeSkill::_iconStart() {
  m_run = false;
  _armButton(true);
  m_charged = true;
  if (CFightScene* battle = CFightScene::instance()) battle->_awakeItemArrived();
}

// Tests neither a charge nor a run in progress; the caller has to.
void AwakeSkill::start() {
  CFightScene* battle = CFightScene::instance();
  if (CFSBaseHero* hero = battleHero(battle)) hero->startAwake();
  if (battle) {
    battle->runAction(
        engine::Sequence::create({engine::DelayTime::create(m_duration), guarded(m_alive, [this]() { _over(); }),
                                  engine::DelayTime::create(1.f), guarded(m_alive, []() {
                                    if (CFightScene* b = CFightScene::instance()) b->_AwakeSkillAdd();
                                  })}));
  }
  if (m_frame) m_frame->setVisible(true);
  if (m_bar) {
    m_bar->setPercentage(100.f);
    m_bar->runAction(engine::ProgressFromTo::create(m_duration, 100.f, 0.f));
  }
  _armButton(false);
  if (m_freeBadge) m_freeBadge->setVisible(false);
  SkillCast::showBlack(battle);
  if (battle) {
    // At a tenth of the speed, 0.13 s of battle time last about 1.3 s. The fourth glyph starts at
    // 0.1 x 0.45 = 0.045 s and lands 0.015 s later, so all four are down before time recovers.
    battle->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.13f), guarded(m_alive, [this]() { _timeRecover(); })}));
  }
  m_run = true;
  SkillCast::setTimeScale(0.1f);
  for (size_t i = 0; i < m_glyphs.size(); ++i) {
    m_glyphs[i]->startFly(Vec2(XScreenAdjust(300.f + 100.f * float(i)), YScreenAdjust(350.f)), 0.15f, 0.15f * float(i));
  }
}

void AwakeSkill::_timeRecover() { SkillCast::setTimeScale(1.f); }

void AwakeSkill::_over() {
  m_run = false;
  CFightScene* battle = CFightScene::instance();
  SkillCast::hideBlack(battle);
  // Without a hero there is no wave or shake, but the frame and the grant below are still settled.
  if (CFSBaseHero* hero = battleHero(battle)) {
    hero->stopAwake();
    hero->timeInvincible(2.5f);
    hero->_collideHpAnim(0, 2.5f, 10);
    const int kind = hero->getDragon() ? int(hero->getDragon()->getType()) : 0;
    if (CFSObject* wave = battle->makeKind(skillkind::kAwakeWave, kind >= 0 && kind <= 3 ? kind : 0)) {
      wave->setPosition(hero->getWeakWorldPosition());
      battle->addChild(wave);
      wave->runAction(engine::Sequence::create({engine::DelayTime::create(kWaveLife), engine::RemoveSelf::create()}));
    }
    battle->shakeScene(0.5f, 10.f, 10.f);
  }
  if (m_frame) m_frame->setVisible(false);

  // The free grant pays first: with both flags set, this run clears m_free, the button comes back
  // and the next run spends the item. With the free grant alone the button stays hidden, as start
  // left it. Only a run paid by the item is reported to analytics.
  if (m_free) {
    m_free = false;
    if (m_freeBadge) m_freeBadge->setVisible(false);
    if (m_charged) _armButton(true);
  } else if (m_charged) {
    m_charged = false;
    if (const CTGameitemInfo* item = CTGameitemInfoManager::instance()->m_gameitemMap.find(6))
      engine::Analytics::instance().use(item->m_SID, 1, double(item->m_counts));
  }
}

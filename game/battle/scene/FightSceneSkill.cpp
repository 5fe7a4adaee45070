// The battle's dragon skill and awake mode: made when the battle enters,
// cast from the skill key or button and the awake button under the battle's
// guards, and the next awake item loaded after each awakening.

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/ItemPanel.h"
#include "game/battle/scene/SkillButton.h"
#include "game/battle/skills/AwakeSkill.h"
#include "game/battle/skills/Skill.h"
#include "game/battle/skills/SkillSelect.h"
#include "game/data/GameitemTable.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"

namespace {

int g_olderSkillClass = 0;

// Profile item that loads the awake button, and the goods record of the skill
// item.
constexpr unsigned kAwakeItem = 5;
constexpr unsigned kSkillItemGoods = 2;

bool touchBegan(engine::ui::Widget::TouchEventType type) { return type == engine::ui::Widget::TouchEventType::BEGAN; }

}  // namespace

void CFightScene::setOlderSkillClass(int olderClass) { g_olderSkillClass = olderClass; }

void CFightScene::_initSkills() {
  if (auto* hero = dynamic_cast<CFSBaseHero*>(m_hero))
    m_skill = createSkill(hero, CUser::instance()->getequipedskillId(), g_olderSkillClass);
  m_awakeSkill = std::make_unique<AwakeSkill>();
  m_awakeSkill->initButton(false);
  m_awakeAddPending = false;
}

void CFightScene::_releaseSkills() {
  // An awake item already loaded stays used: the profile took it when it was
  // loaded and gets nothing back.
  m_skill.reset();
  m_awakeSkill.reset();
}

bool CFightScene::_isSkillRunning() const { return m_skill && m_skill->isRun(); }

bool CFightScene::_heroEnergyFull() const {
  auto *hero = dynamic_cast<CFSBaseHero *>(m_hero);
  return hero && hero->getBaseEN() > 0 &&
         hero->getCurEN() >= float(hero->getBaseEN());
}

bool CFightScene::_skillReady() const {
  return _heroEnergyFull() ||
         (m_skillButton && m_skillButton->isItemCharged());
}

CFightScene::SkillPaid CFightScene::_useSkill() {
  if (!_skillReady())
    return SkillPaid::Nothing;
  const bool energy = _heroEnergyFull();
  // The button empties its ring, or gives up its charge when the energy is
  // not full.
  if (m_skillButton)
    m_skillButton->useSkill();
  if (!energy)
    return SkillPaid::Item;
  if (auto *hero = dynamic_cast<CFSBaseHero *>(m_hero))
    hero->setCurEN(0);
  return SkillPaid::Energy;
}

bool CFightScene::_canCastSkill(bool wantReady) const {
  // A guide whose event has come (its delay runs) is about to pause the
  // battle; guides still waiting for their events do not hold the skill back,
  // or one that never comes would refuse it for the whole battle, and the
  // guide that asks for the cast could not be answered by casting.
  const bool guideDue = std::any_of(m_newbieTriggers.begin(), m_newbieTriggers.end(),
                                    [](const SNewbieLevelup& trigger) { return trigger.m_fired; });
  if (m_gameOver || m_missionComplete || m_paused || !m_skill || guideDue) return false;
  if (wantReady && !_skillReady()) return false;
  return !m_skill->isRun() && !(m_awakeSkill && m_awakeSkill->isRun());
}

void CFightScene::_castSkill() {
  if (auto* hero = dynamic_cast<CFSBaseHero*>(m_hero)) hero->cancleBulletTime();
  m_skill->start();
  if (_useSkill() != SkillPaid::Item) return;
  if (const CTGameitemInfo* goods = CTGameitemInfoManager::instance()->m_gameitemMap.find(kSkillItemGoods))
    engine::Analytics::instance().use(goods->m_SID, 1, double(goods->m_counts));
}

void CFightScene::onSkillClicked(engine::Ref *sender,
                                 engine::ui::Widget::TouchEventType type) {
  if (!touchBegan(type) || !sender || sender != m_skillButton.get())
    return;
  if (_canCastSkill(false))
    _castSkill();
}

void CFightScene::onAwakeSkillClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (!touchBegan(type) || m_gameOver || m_missionComplete || m_paused || !m_awakeSkill) return;
  if (m_awakeSkill->isRun() || (m_skill && m_skill->isRun())) return;
  if (auto* hero = dynamic_cast<CFSBaseHero*>(m_hero)) hero->cancleBulletTime();
  m_awakeSkill->start();
}

void CFightScene::_AwakeSkillAdd() {
  if (!m_awakeSkill || m_awakeSkill->isCharged()) return;
  CUser* user = CUser::instance();
  CItem* item = user->getItem(kAwakeItem);
  if (!item || item->getCount() < 1) return;
  user->useItem(kAwakeItem, 1);
  itemReduce(item);
  m_awakeAddPending = true;

  // The item flies from its icon on the item panel (the bottom of the screen
  // without one) to the button.
  engine::ui::ImageView *button = m_awakeSkill->getButton();
  engine::Sprite *flying = engine::Sprite::create(item->getImage());
  if (!flying || !button) {
    m_awakeSkill->_iconStart();
    return;
  }
  flying->setPosition(m_itemPanel ? m_itemPanel->getItemSpriteWorldPosition(int(kAwakeItem))
                                  : engine::Vec2(400.f, 40.f));
  flying->setScale(0.6f);
  m_uiLayer->addChild(flying, 30);
  AwakeSkill* awake = m_awakeSkill.get();
  flying->runAction(
      engine::Sequence::create({engine::Spawn::create({engine::MoveTo::create(0.3f, engine::Vec2(200.f, 150.f)),
                                                       engine::ScaleTo::create(0.3f, 1.f)}),
                                engine::DelayTime::create(0.5f), engine::MoveTo::create(0.3f, button->getPosition()),
                                engine::CallFunc::create([this, awake]() {
                                  if (m_awakeSkill.get() == awake) awake->_iconStart();
                                }),
                                engine::RemoveSelf::create()}));
}

// What the dragon picks up or carries: a touched drop heals, fills energy,
// powers up, pays gold or flies to the item panel; the skill item is charged
// into the skill button on its own, and what was not used goes back to the
// profile when the battle ends.

#include <cmath>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/CFSDropKinds.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/ItemPanel.h"
#include "game/battle/scene/SkillButton.h"
#include "game/data/GameitemTable.h"
#include "game/data/ItemTable.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Sequence;
using engine::Vec2;

namespace {

constexpr unsigned kSkillItem = 3;
constexpr unsigned kAwakeItem = 5;
// What a drop that is no use to the dragon pays instead.
constexpr int kSpareDropScore = 1000;

float distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void CFightScene::_buildStamps() {
  m_tipCrazy = std::make_unique<effect_tip>("crazy_word.png");
  m_tipHP = std::make_unique<effect_tip>("tip_hp.png");
  m_tipEN = std::make_unique<effect_tip>("tip_en.png");
  m_tipAwake = std::make_unique<effect_tip>("tip_aw.png");
  m_tipSuperWater = std::make_unique<effect_tip>("superwater_r.png");
}

void CFightScene::_spareDrop(CFSDrop* drop) {
  m_pendingScore += kSpareDropScore;
  _jumpNumber(kSpareDropScore, drop->getCenterPosition(), true);
  drop->removeFromParentAndCleanup(true);
}

// Freezes a touched drop for its flight. Call it before _flyDropTo: stopAllActions clears old
// movement that would pull against the MoveTo, and called later it would end the flight itself.
void CFightScene::_holdDrop(CFSDrop* drop) {
  drop->setDrifting(false);
  drop->pause();
  // The flight that follows runs even though the drop is paused.
  drop->stopAllActions();
  drop->addStatus(FS_INVINCIBLE);
}

// The speed is constant, so the time follows from the way: from (100, 0) to (400, 400) is 500 long
// and takes 0.625 s at speed 800. MoveTo works in the parent's coordinates, hence the holder's
// position is taken off the target. The callback runs before RemoveSelf, so it can still use the
// drop.
void CFightScene::_flyDropTo(CFSDrop* drop, const Vec2& target, float speed, std::function<void()> arrived) {
  const Vec2 from = drop->getCenterPosition();
  const Vec2 holder = drop->getParent() ? drop->getParent()->getPosition() : Vec2();
  drop->runAction(Sequence::create({engine::MoveTo::create(distance(from, target) / speed, target - holder),
                                    engine::CallFunc::create(std::move(arrived)), engine::RemoveSelf::create(true)}));
}

// Takes the first class that matches. Healing and energy reach the dragon only when the flight
// ends, through _backDrop, while a CFSDropPE and gold take effect at once. A kind that matches no
// test is just removed, and the int argument is ignored.
void CFightScene::_callDrop(CFSDrop* drop, int) {
  auto* contact = dynamic_cast<IHeroContact*>(m_hero);
  const float h = CVisibleRect::getVisibleRect().size.height;
  const bool hpDrop = dynamic_cast<CFSDropHP*>(drop) != nullptr;
  if (hpDrop || dynamic_cast<CFSDropEN*>(drop)) {
    // Without an IHeroContact the energy counts as full and the drop becomes score. Only exactly 1
    // is full: at 0.99 the drop is still taken.
    const float full = hpDrop ? m_hero->getHPPer() : (contact ? contact->getENPer() : 1.f);
    if (full == 1.f) {
      _spareDrop(drop);
      return;
    }
    _holdDrop(drop);
    if (Node* holder = drop->getParent()) holder->setLocalZOrder(m_uiLayer ? m_uiLayer->getLocalZOrder() + 1 : 1);
    // With the root camera off, updateCamera shifts the holder against the scene's vertical
    // scroll, so the drop keeps its place on the screen, where its target is.
    drop->setRootCamera(false);
    const Vec2 at = drop->getPosition();
    _flyDropTo(drop, hpDrop ? Vec2(160.f, h - 30.f) : Vec2(50.f, 450.f), 1200.f,
               [this, drop] { _backDrop(drop); });
    _dropTip(at, hpDrop ? 2 : 3);
    return;
  }
  if (dynamic_cast<CFSDropPE*>(drop)) {
    if (contact && contact->isAwake()) {
      _spareDrop(drop);
      return;
    }
    _dropTip(drop->getPosition(), 1);
    _backDrop(drop);
    drop->removeFromParentAndCleanup(true);
    return;
  }
  // Left alone: neither removed nor held, so it stays in the battle.
  if (dynamic_cast<CFSDropAW*>(drop)) return;
  if (auto* gold = dynamic_cast<CFSDropGold*>(drop)) {
    const int v = gold->getValue();
    _jumpNumber(v, drop->getCenterPosition(), false);
    _goldBack(v);
    drop->removeFromParentAndCleanup(true);
    CThreadAudio::playEffect("sound/jinbi.ogg");
    return;
  }
  if (auto* item = dynamic_cast<CFSDropItem*>(drop)) {
    _holdDrop(drop);
    _gameGetItem(item);
    return;
  }
  drop->removeFromParentAndCleanup(true);
}

// The cast of a null m_hero gives null, so a flight that ends after the dragon has left has no
// effect.
void CFightScene::_backDrop(CFSDrop* drop) {
  if (auto* hero = dynamic_cast<CFSBaseHero*>(m_hero)) hero->_toDrop(drop);
}

// Kind 1 plays at a fixed point and ignores the given position; 2, 3 and 4 pick the HP, EN and
// awake stamps, and other kinds show nothing.
void CFightScene::_dropTip(const Vec2& at, int kind) {
  if (kind == 1) {
    if (engine::Sprite* flash = engine::Sprite::create("crazy_1.png")) {
      flash->setBlendFunc(engine::BlendFunc::additive());
      engine::Animation* animation = engine::Animation::create();
      for (const char* file : {"crazy_1.png", "crazy_2.png", "crazy_3.png"}) animation->addSpriteFrameWithFile(file);
      animation->setDelayPerUnit(0.06f);
      flash->setPosition(400.f, 240.f);
      if (m_uiLayer) m_uiLayer->addChild(flash);
      flash->runAction(Sequence::create({engine::Animate::create(animation, engine::BlendFunc::additive()),
                                         engine::FadeOut::create(0.6f), engine::RemoveSelf::create(true)}));
    }
    if (m_tipCrazy) m_tipCrazy->startFly2(Vec2(400.f, 240.f), 0.4f, 0.f);
    return;
  }
  effect_tip* stamp = kind == 2 ? m_tipHP.get() : kind == 3 ? m_tipEN.get() : kind == 4 ? m_tipAwake.get() : nullptr;
  if (stamp) stamp->startFly3(at, 0.4f, 0.f);
}

// An item with no record or with kAwakeItem is removed uncredited, one the panel has no child for
// is credited now, and the others are credited when their flight arrives. The item's m_TID is also
// its tag in the panel.
void CFightScene::_gameGetItem(CFSDropItem* drop) {
  const CTItem* item = drop->getTItem();
  if (!item || unsigned(item->m_TID) == kAwakeItem) {
    drop->removeFromParentAndCleanup(true);
    return;
  }
  // Without the panel the item is the player's at once.
  if (!m_itemPanel || !m_itemPanel->getChildByTag(item->m_TID)) {
    _realGetItem(drop);
    drop->removeFromParentAndCleanup(true);
    return;
  }
  _flyDropTo(drop, m_itemPanel->getItemSpriteWorldPosition(item->m_TID), 800.f, [this, drop] { _realGetItem(drop); });
}

void CFightScene::_realGetItem(CFSDropItem* drop) {
  const CTItem* record = drop->getTItem();
  if (!record) return;
  CItem* item = CUser::instance()->addItem(unsigned(record->m_TID), 1);
  if (item && m_itemPanel) m_itemPanel->add(item);
  // Asked after the item is in the profile, so that a skill item just picked up can be charged
  // right away.
  checkIsSkillAdd();
  if (!item) return;
  // Finds the first goods entry whose m_type is the item's m_TID; the break keeps one pickup to
  // one report even if several match.
  for (const auto& entry : CTGameitemInfoManager::instance()->m_gameitemMap) {
    const CTGameitemInfo* goods = entry.second.get();
    if (goods->m_type != record->m_TID) continue;
    engine::Analytics::instance().bonus(goods->m_SID, 1, double(goods->m_counts), 4);
    break;
  }
}

void CFightScene::itemReduce(CItem* item) {
  if (m_itemPanel) m_itemPanel->reduce(item);
}

// The gate before autoItemAddEn: nothing is spent once the battle is decided, while an item is
// charged, while a skill runs, or while m_skillAddPending is still set from an earlier charge.
void CFightScene::checkIsSkillAdd() {
  if (m_gameOver || m_missionComplete || !m_skillButton || m_skillButton->isItemCharged() || _isSkillRunning() ||
      m_skillAddPending)
    return;
  autoItemAddEn();
}

void CFightScene::autoItemAddEn() {
  if (!m_skillButton || m_skillButton->isItemCharged()) return;
  CItem* item = CUser::instance()->getItem(kSkillItem);
  if (!item || item->getCount() == 0) return;
  CUser::instance()->useItem(kSkillItem, 1);
  // Charged now, so that nothing takes a second one while this one flies.
  m_skillButton->setItemCharged();
  itemReduce(item);
  if (m_tipSuperWater) m_tipSuperWater->startFly3(CVisibleRect::center(), 0.4f, 0.f);
  m_skillAddPending = true;
  engine::Sprite* flying = m_uiLayer ? engine::Sprite::create(item->getImage()) : nullptr;
  // With no UI layer or picture nothing can fly, so the button is made ready here; otherwise the
  // spent item would never reach it.
  if (!flying) {
    m_skillButton->skillItemReady();
    return;
  }
  flying->setScale(0.6f);
  flying->setPosition(m_itemPanel ? m_itemPanel->getItemSpriteWorldPosition(int(kSkillItem)) : Vec2());
  m_uiLayer->addChild(flying);
  // The action keeps this raw pointer, so m_skillButton must outlive the flight: 0.5 s in, 0.6 s
  // of rest and 0.5 s to the button, 1.6 s in all.
  _CSkillButton* button = m_skillButton.get();
  flying->runAction(Sequence::create(
      {engine::Spawn::create({engine::MoveTo::create(0.5f, Vec2(300.f, 240.f)), engine::ScaleTo::create(0.5f, 1.f)}),
       engine::DelayTime::create(0.6f), engine::MoveTo::create(0.5f, button->getPosition()),
       engine::CallFunc::create([button] { button->skillItemReady(); }), engine::RemoveSelf::create(true)}));
}

// The charge was paid for with one item, so one goes back while the button still holds it. Call it
// once per battle, as the charge is not cleared here.
void CFightScene::itemGiveBack() {
  if (m_skillButton && m_skillButton->isItemCharged()) CUser::instance()->addItem(kSkillItem, 1);
}

// The same purchase as autoItemAddEn without stamp or flight: the button is ready at once, and
// m_skillAddPending is left as it was.
void CFightScene::_armSkillButton() {
  CItem* item = CUser::instance()->getItem(kSkillItem);
  if (!m_skillButton || !item || item->getCount() == 0) return;
  CUser::instance()->useItem(kSkillItem, 1);
  itemReduce(item);
  m_skillButton->skillItemReady();
}

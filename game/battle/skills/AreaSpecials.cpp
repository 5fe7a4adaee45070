/*
 * Builds the four area specials on top of fs_special: a constructor passes the Look of its kind to
 * the base, and the static create makes the object through engine::create. The armour and the
 * awake wave override SpecialEffect to act on the enemy bullets that _touchedEnemyBullets reports,
 * the thunder blast overrides _dress to add its explosion, and the energy blast overrides nothing
 * here.
 */
#include "game/battle/skills/AreaSpecials.h"

#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSBulletLaser.h"

using engine::Vec2;

namespace {

// Where an object lies in the battle: its holder drifts, the object sits in it.
Vec2 fieldPosition(const CFSObject* object) {
  // Adds one level only and ignores rotation and scale of the holder: a holder at (100, 0) and an
  // object at (20, 30) give (120, 30).
  const engine::Node* holder = object->getParent();
  return holder ? holder->getPosition() + object->getPosition() : object->getPosition();
}

}  // namespace

// --- the armour ---

aoe_Armour::aoe_Armour() : fs_special(Look{"corselet.jpg", 100.f, 0.8f, 0.2f, true}) {}

aoe_Armour* aoe_Armour::create() { return engine::create<aoe_Armour>(); }

void aoe_Armour::SpecialEffect(float) {
  CFSBattleField* field = CFSBattleField::of(this);
  if (!field) return;
  CFSBattleField::ObjectList touched;
  _touchedEnemyBullets(touched);
  for (CFSObject* bullet : touched) {
    const Vec2 at = fieldPosition(bullet);
    if (auto* laser = dynamic_cast<CFSBulletLaser*>(bullet)) {
      // A beam 130 long gives 3 coins, at x, x - 40 and x - 80; one shorter than 40 gives none and
      // still leaves.
      const int coins = int(std::floor(laser->getCurLenth() / 40.f));
      for (int i = 0; i < coins; ++i) CFSBaseGold::spill(field, 1, at - Vec2(40.f * float(i), 0.f), false);
    } else {
      CFSBaseGold::spill(field, 1, at, false);
    }
    // Comes last, because the position and the beam's length are read from the bullet.
    bullet->removeFromParentAndCleanup(true);
  }
}

// --- the thunder blast ---

aoe_ThunderExplore::aoe_ThunderExplore() : fs_special(Look{"corselet1.jpg", 1000.f, 0.96f, 0.18f, false}) {}

aoe_ThunderExplore* aoe_ThunderExplore::create() { return engine::create<aoe_ThunderExplore>(); }

void aoe_ThunderExplore::_dress() {
  engine::Sprite* blast = engine::Sprite::create("ex/ex1.jpg");
  if (!blast) return;
  blast->setBlendFunc(engine::BlendFunc::additive());
  blast->setScale(2.f);
  addChild(blast);
  engine::Animation* animation = engine::Animation::create();
  // Twelve pictures at 0.08 s run for 0.96 s, the same figure the constructor passes in its Look,
  // so change them together.
  for (int i = 1; i <= 12; ++i) animation->addSpriteFrameWithFile("ex/ex" + std::to_string(i) + ".jpg");
  animation->setDelayPerUnit(0.08f);
  // Stays on its last picture.
  blast->runAction(engine::Animate::create(animation, engine::BlendFunc::additive()));
}

// --- the energy blast ---

aoe_qigong::aoe_qigong() : fs_special(Look{"", 100.f, 0.1f, 0.2f, false}) {}

aoe_qigong* aoe_qigong::create(const std::string& picture) { return engine::create<aoe_qigong>(picture); }

// --- the awake wave ---

aoe_Awake::aoe_Awake() : fs_special(Look{"", 1000.f, 0.96f, 0.2f, false}) {}

aoe_Awake* aoe_Awake::create(const std::string& picture) { return engine::create<aoe_Awake>(picture); }

std::string aoe_Awake::pictureFor(int kind) {
  static const char kLetters[] = "ftid";
  return std::string("awakeWave_") + (kind >= 0 && kind <= 3 ? kLetters[kind] : 'f') + ".jpg";
}

void aoe_Awake::SpecialEffect(float) {
  CFSBattleField::ObjectList touched;
  _touchedEnemyBullets(touched);
  for (CFSObject* bullet : touched) bullet->removeFromParentAndCleanup(true);
}

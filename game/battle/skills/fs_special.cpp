/*
 * Builds an additive picture with a collision box and enlarges both for as long as the special is
 * updated. Entering the battle copies the look's hurt and life, makes the sprite and the box and
 * starts the updates. update() then raises m_scale and updateOBB() sizes the box from that same
 * value, which keeps picture and reach in step.
 */
#include "game/battle/skills/fs_special.h"

#include <locale>
#include <sstream>

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CCollideOBB.h"
#include "game/battle/scene/CFightScene.h"

namespace {

// "obb(0,0,W,H)" with six decimals, whatever the process's locale.
std::string boxOf(float width, float height) {
  std::ostringstream text;
  // A locale with a decimal comma would add commas to the numbers, and commas already separate the
  // fields.
  text.imbue(std::locale::classic());
  text.setf(std::ios::fixed);
  text.precision(6);
  text << "obb(0,0," << width << "," << height << ")";
  return text.str();
}

}  // namespace

fs_special::fs_special() : m_look{"corselet.jpg", 100.f, 0.8f, 0.2f, true} {}

fs_special* fs_special::create() { return engine::create<fs_special>(); }

bool fs_special::init(const std::string& picture) {
  if (!CFSObject::init()) return false;
  m_look.picture = picture;
  return true;
}

void fs_special::onEnter() {
  CFSObject::onEnter();
  // Entering again must not add a second picture and box, so only scheduleUpdate() is repeated.
  if (!m_dressed) {
    m_dressed = true;
    // This overwrites a hurt value set before the special entered, so a caller's own value has to
    // be set after addChild.
    m_hurt = m_look.hurt;
    m_life = m_look.life;
    m_scale = 0.1f;
    if ((m_sprite = engine::Sprite::create(m_look.picture))) {
      m_sprite->setBlendFunc(engine::BlendFunc::additive());
      m_sprite->setScale(m_scale);
      addChild(m_sprite);
      const engine::Size size = m_sprite->getContentSize();
      addCollide(boxOf(size.width * m_scale, size.height * m_scale), "idle", 0, false, engine::Vec2(0.5f, 0.5f));
    }
    if (m_look.flash) {
      if (engine::Sprite* flash = engine::Sprite::create("flash.png")) {
        flash->setBlendFunc(engine::BlendFunc::additive());
        addChild(flash);
        flash->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(0.1f, 4.f), engine::TintTo::create(0.1f, 255, 255, 255)}),
             engine::RemoveSelf::create(true)}));
      }
    }
    _dress();
  }
  scheduleUpdate();
}

void fs_special::update(float) {
  // With a growth of 0.2 the scale goes from 0.1 to 1.1 in five updates.
  m_scale += m_look.growth;
  if (m_sprite) m_sprite->setScale(m_scale);
}

void fs_special::updateOBB(float dt) {
  CFSObject::updateOBB(dt);
  CCollideOBB* box = getCollide(0);
  if (!box || !m_sprite) return;
  // The content size ignores the sprite's scale, hence the factor: a picture 200 wide at scale 0.3
  // gets a box 60 wide.
  const engine::Size size = m_sprite->getContentSize();
  box->setWidth(size.width * m_scale);
  box->setHeight(size.height * m_scale);
}

void fs_special::SpecialEffect(float) {}

void fs_special::_touchedEnemyBullets(CFSBattleField::ObjectList& out) const {
  CFightScene* battle = dynamic_cast<CFightScene*>(CFSBattleField::of(this));
  if (!battle) return;
  CFSBattleField::ObjectList bullets;
  battle->getAllEnemyBullet(bullets);
  for (CFSObject* bullet : bullets) {
    SOBBResult result;
    // Hits are appended and out is not cleared first, so the caller passes an empty list unless it
    // wants to collect.
    if (bullet->isScreenInner() && isCollide(bullet, result, false)) out.push_back(bullet);
  }
}

// The entrance moves that put a freshly made object into the battle, bring it
// to its place and then start its AI (_copyBack).

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

// The portal of a summoning entrance, drawn additively. It carries the
// entrance's timing, so a missing picture still gives an (empty) portal.
engine::Node* makePortal(const std::string& file) {
  engine::Sprite* portal = engine::Sprite::create(file);
  // Some node has to run the portal's sequence: it calls _callBack, which ends the FS_NIHILITY of
  // a waiting object and leads to its AI.
  if (!portal) portal = engine::Sprite::create();
  portal->setBlendFunc(engine::BlendFunc::additive());
  portal->setName(file);
  return portal;
}

// The battle an entrance callback may still reach: the one on the stage.
CFightScene* stage() { return CFightScene::instance(); }

}  // namespace

// A bullet gets just its position here; adding it to the battle is not done by this method.
void CFightScene::_placeObject(CFSObject* object, const Vec2& position) {
  object->setPositionOut(position);
  if (!object->isBullet()) addChild(object);
}

void CFightScene::moveTo(CFSObject* object, float t, const Vec2& start, const Vec2& target,
                         const std::string& name, float nihility) {
  _enterByMove(object, engine::MoveTo::create(t, target), start, name, nihility);
}

void CFightScene::easeInTo(CFSObject* object, float t, float rate, const Vec2& start, const Vec2& target,
                           const std::string& name, float nihility) {
  _enterByMove(object, engine::EaseIn::create(engine::MoveTo::create(t, target), rate), start, name, nihility);
}

// Shared by moveTo and easeInTo. The object is invincible for the whole move, until _copyBack
// lifts that, while the nihility runs on its own timer and may end earlier or later.
void CFightScene::_enterByMove(CFSObject* object, engine::ActionInterval* move, const Vec2& start,
                               const std::string& name, float nihility) {
  object->addStatus(FS_INVINCIBLE);
  object->timeNihility(nihility);
  _placeObject(object, start);
  // The sequence runs on the object itself, so a plain pointer is enough in the callback. In
  // callTo the portal runs it and has to hold a reference.
  object->runAction(engine::Sequence::create({move, engine::CallFunc::create([object, name] {
                                                if (CFightScene* scene = stage()) scene->_copyBack(object, name);
                                              })}));
}

// The portal opens for 0.3 s, _callBack lets the object appear, and after the delay the portal
// swells and fades. With a delay of 0.5 the AI starts at about 0.8 s and the portal is gone at
// about 1.1 s.
void CFightScene::callTo(CFSObject* object, float scale, float delay, const Vec2& position, const std::string& name,
                         float /*nihility*/) {
  object->setPositionOut(position);
  object->addStatus(FS_NIHILITY);
  object->setOpacityZenq(nullptr, 10);
  if (!object->isBullet()) addChild(object);

  engine::Node* portal = makePortal("call.png");
  // The centre is read after the object has been positioned above; taken earlier, it would put the
  // portal at the old place.
  portal->setPosition(object->getCenterPosition());
  portal->setOpacity(0);
  portal->setScale(scale * 0.5f);
  // One step below the object, so the object is drawn in front of its portal. The qualified call
  // adds the portal directly to the layer, not through the battle's addChild for objects.
  Layer::addChild(portal, object->toScenetOrder() - 1);
  // Keeps the object alive until the portal's sequence is done with it. A bullet depends on this,
  // as it has no parent before _callBack adds it.
  RefPtr<CFSObject> held(object);
  portal->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.3f, scale), engine::FadeTo::create(0.3f, 255)}),
       engine::CallFunc::create([held, delay, name] {
         if (CFightScene* scene = stage()) scene->_callBack(delay, held.get(), name);
       }),
       engine::DelayTime::create(delay),
       engine::Spawn::create({engine::ScaleTo::create(0.3f, scale * 1.5f), engine::FadeTo::create(0.3f, 0)}),
       engine::RemoveSelf::create()}));
}

// Works like callTo with a turning portal that shrinks to nothing. _callBack comes at 0.6 s, so
// with a delay of 0.4 the AI starts at about 1.0 s and the portal is removed at about 1.5 s.
void CFightScene::callTo2(CFSObject* object, float scale, float delay, const Vec2& position, const std::string& name,
                          float /*nihility*/) {
  object->setPositionOut(position);
  if (!object->isBullet()) {
    addChild(object);
    object->addStatus(FS_NIHILITY);
    object->setOpacityZenq(nullptr, 10);
  }

  engine::Node* portal = makePortal("call2.png");
  portal->setPosition(object->getCenterPosition());
  portal->setOpacity(0);
  portal->setScale(scale * 0.5f);
  Layer::addChild(portal, object->toScenetOrder() - 1);
  // The turning never finishes, so it runs beside the sequence instead of inside it, and ends when
  // RemoveSelf takes the portal away.
  portal->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
  RefPtr<CFSObject> held(object);
  portal->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.5f, scale), engine::FadeTo::create(0.5f, 255)}),
       engine::DelayTime::create(0.1f), engine::CallFunc::create([held, delay, name] {
         if (CFightScene* scene = stage()) scene->_callBack(delay, held.get(), name);
       }),
       engine::DelayTime::create(delay),
       engine::Spawn::create({engine::ScaleTo::create(0.5f, 0.f), engine::FadeOut::create(0.5f)}),
       engine::RemoveSelf::create()}));
}

// A bullet joins the battle at this moment, while other objects are already in it and now become
// touchable and fade in. Both wait out the delay before _copyBack starts the AI.
void CFightScene::_callBack(float delay, CFSObject* object, const std::string& name) {
  if (object->isBullet()) {
    addChild(object);
  } else {
    object->delStatus(FS_NIHILITY);
    object->setFadeIn(delay, nullptr, 10);
  }
  object->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::CallFunc::create([object, name] {
         if (CFightScene* scene = stage()) scene->_copyBack(object, name);
       })}));
}

void CFightScene::setTo(CFSObject* object, const Vec2& position, const std::string& name, float nihility) {
  object->timeNihility(nihility);
  _placeObject(object, position);
  _copyBack(object, name);
}

// The object rises by the amplitude and sinks back without end: 40 over 2 s gives a cycle of 4 s.
// Bullets are placed without the swing. The last parameter is ignored.
void CFightScene::swingY(CFSObject* object, const Vec2& position, float amplitude, float duration, float) {
  _placeObject(object, position);
  if (!object->isBullet()) {
    object->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(duration, Vec2(0.f, amplitude)),
                                  engine::MoveBy::create(duration, Vec2(0.f, -amplitude))})));
  }
  _copyBack(object, "");
}

void CFightScene::lockHeroYTo(CFSObject* object, float x, const std::string& name, float nihility) {
  addChild(object);
  object->timeNihility(nihility);
  // Without a dragon the object comes in level with the middle of the screen.
  const Vec2 p = m_hero ? m_hero->getRandCollideHurtCentrePosition() : CVisibleRect::center();
  object->setPositionOut(Vec2(x, p.y));
  _copyBack(object, name);
}

// Every entrance ends here: setTo, swingY and lockHeroYTo at once, the others after their move or
// portal. The object is still read after AI() returns, so AI() must not free it.
void CFightScene::_copyBack(CFSObject* object, const std::string& name) {
  object->delStatus(FS_INVINCIBLE);
  object->AI(name);
  if (object->isEnemy() && object->isBoss()) CThreadAudio::playBackgroundMusic("sound/gameboss.ogg");
  if (object->isEnemy()) {
    _enterNewbieLevelup("oneAppearEnemy");
    _enterNewbieLevelup("oneAppearENEnemy");
  } else if (object->isGold()) {
    _enterNewbieLevelup("oneAppearGold");
  } else if (object->isMeteo()) {
    _enterNewbieLevelup("oneAppearMeteo");
  }
}

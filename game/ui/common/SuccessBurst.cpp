#include "game/ui/common/SuccessBurst.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "game/ui/common/CVisibleRect.h"

using namespace engine;

void SuccessBurst::add(Node* parent, const char* picture, int z) {
  m_first = Sprite::create(picture);
  m_second = Sprite::create(picture);
  for (Sprite* copy : {m_first, m_second}) {
    if (!copy) continue;
    copy->setPosition(CVisibleRect::center());
    copy->setVisible(false);
    parent->addChild(copy, z);
  }
  if (!m_first || !m_second) m_first = m_second = nullptr;
}

void SuccessBurst::play() {
  if (!m_first) return;
  reset();
  for (Sprite* copy : {m_first, m_second}) {
    copy->stopAllActions();
    copy->setVisible(true);
  }
  m_first->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.3f), FadeOut::create(0.7f),
                                       CallFunc::create([this] { reset(); })}));
  m_second->runAction(Sequence::create({ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.f),
                                        Spawn::create({ScaleTo::create(0.4f, 2.4f), FadeOut::create(0.4f)})}));
}

void SuccessBurst::reset() {
  for (Sprite* copy : {m_first, m_second}) {
    if (!copy) continue;
    copy->setScale(1.f);
    copy->setOpacity(255);
    copy->setVisible(false);
  }
}

// The score fed by gold: collected values wait in the pending score and roll
// into the shown score over the following frames.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/battle/scene/CFightScene.h"
#include "game/data/GoldTable.h"

void CFightScene::_goldBack(int value) {
  m_pendingScore += value;
  if (!m_goldIcon) return;
  m_goldIcon->runAction(
      engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.f)}));
  if (m_goldParticle && !m_goldParticle->isActive()) m_goldParticle->resetSystem();
}

void CFightScene::_updateGold(float dt) {
  if (!m_scoreLabel || m_pendingScore <= 0) return;
  const float speed = CTGoldManager::instance()->m_AddGoldSpeed;
  const int step = std::min(int(std::ceil(dt * speed)), m_pendingScore);
  m_pendingScore -= step;
  m_shownScore += step;
  char text[16];
  std::snprintf(text, sizeof text, "%d", m_shownScore);
  m_scoreLabel->setString(text);
}

/*
 * Turns an action's progress, 0 to 1 over all loops, into sprite frame changes. The constructor
 * works out once where each frame starts within a loop, so frames added to the animation later are
 * not played. startWithTarget() resets the playback state, update() finds the frames that have
 * come due and show() puts them on the sprite.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate::Animate(Animation* animation) : m_animation(animation) {
  initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
  float total = animation->getTotalDelayUnits(), acc = 0.f;
  for (const Animation::Frame& f : animation->getFrames()) {
    m_splitTimes.push_back(total > 0.f ? acc / total : 0.f);
    acc += f.delayUnits;
  }
}

Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  auto* a = new Animate(animation);
  a->autorelease();
  return a;
}

Animate* Animate::create(Animation* animation, const BlendFunc& blendFunc) {
  Animate* a = create(animation);
  if (a) a->m_blendFunc = blendFunc;
  return a;
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  m_sprite = dynamic_cast<Sprite*>(target);
  m_originalFrame = nullptr;
  if (m_sprite && m_animation->getRestoreOriginalFrame()) m_originalFrame = m_sprite->getSpriteFrame();
  m_current = -1;
  m_executedLoops = 0;
  m_nextFrame = 0;
}

void Animate::stop() {
  // Has to come before m_sprite is cleared. m_originalFrame is null unless the animation asked for
  // the restore.
  if (m_sprite && m_originalFrame) m_sprite->setSpriteFrame(m_originalFrame.get());
  m_sprite = nullptr;
  ActionInterval::stop();
}

void Animate::show(int index) {
  m_current = index;
  if (!m_sprite) return;
  m_sprite->setSpriteFrame(m_animation->getFrames()[index].spriteFrame.get());
  if (m_blendFunc) m_sprite->setBlendFunc(*m_blendFunc);
}

void Animate::update(float t) {
  const int n = static_cast<int>(m_splitTimes.size());
  if (n == 0) return;
  const unsigned loops = std::max(1u, m_animation->getLoops());
  // The end goes straight to the last frame, so frames that a long final step jumped over are left
  // out.
  if (t >= 1.f) {
    if (m_current != n - 1) show(n - 1);
    return;
  }
  float scaled = t * static_cast<float>(loops);
  auto loop = static_cast<unsigned>(std::floor(scaled));
  // With four equal frames and two loops, t = 0.7 gives scaled 1.4: loop 1, 0.4 into it, so frames
  // 0 and 1 are due. Frames of the previous loop not yet shown are dropped.
  if (loop > m_executedLoops) {
    m_executedLoops = loop;
    m_nextFrame = 0;
  }
  float within = scaled - static_cast<float>(loop);
  // A frame is due once the time reaches its start, summed frame deltas' drift aside.
  float slack = getDuration() > 0.f ? kActionTimeEpsilon / getDuration() : 0.f;
  for (int i = m_nextFrame; i < n && m_splitTimes[i] <= within + slack; ++i) {
    m_nextFrame = i + 1;
    show(i);
  }
}

Animate* Animate::clone() const {
  auto* a = new Animate(m_animation->clone());
  a->m_blendFunc = m_blendFunc;
  a->autorelease();
  return a;
}

Animate* Animate::reverse() const {
  // Reversing a copy leaves this action's own frame order alone.
  Animation* reversed = m_animation->clone();
  reversed->reverseFrames();
  Animate* a = create(reversed);
  a->m_blendFunc = m_blendFunc;
  return a;
}

}  // namespace engine

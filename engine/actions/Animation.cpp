/*
 * Builds the frame list that Animate plays and keeps the total of delay units in step with it,
 * since the loop duration and the frames' start times are derived from that total.
 */
#include "engine/actions/Animation.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() {
  auto* a = new Animation();
  a->autorelease();
  return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  Animation* a = create();
  for (SpriteFrame* f : frames) a->addSpriteFrame(f);
  a->m_delayPerUnit = delayPerUnit;
  a->m_loops = loops;
  return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  // The file and name variants rely on this check to leave out a picture that was not found.
  if (!frame) return;
  m_frames.push_back({frame, 1.f});
  m_totalUnits += 1.f;
}

void Animation::reverseFrames() { std::reverse(m_frames.begin(), m_frames.end()); }

void Animation::addSpriteFrameWithFile(const std::string& file) { addSpriteFrame(SpriteFrame::create(file)); }

void Animation::addSpriteFrameWithName(const std::string& name) {
  addSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

// The copy has its own frame list and can be reversed separately, but both lists refer to the same
// sprite frames.
Animation* Animation::clone() const {
  Animation* a = create();
  a->m_frames = m_frames;
  a->m_totalUnits = m_totalUnits;
  a->m_delayPerUnit = m_delayPerUnit;
  a->m_loops = m_loops;
  a->m_restoreOriginalFrame = m_restoreOriginalFrame;
  return a;
}

}  // namespace engine

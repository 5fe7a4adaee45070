#pragma once
// The frames of a frame animation: sprite frames, each lasting a number of
// delay units, the delay per unit in seconds, the number of loops and whether
// the sprite gets its original frame back when the animation ends.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
 public:
  struct Frame {
    RefPtr<SpriteFrame> spriteFrame;
    float delayUnits = 1.f;
  };

  static Animation* create();
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned loops = 1);

  void addSpriteFrame(SpriteFrame* frame);
  // The whole picture of a file; a missing picture is logged and left out.
  void addSpriteFrameWithFile(const std::string& file);
  // A frame of a loaded sheet; a missing name is logged and left out.
  void addSpriteFrameWithName(const std::string& name);

  const std::vector<Frame>& getFrames() const { return m_frames; }
  void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
  float getDelayPerUnit() const { return m_delayPerUnit; }
  void setLoops(unsigned loops) { m_loops = loops; }
  unsigned getLoops() const { return m_loops; }
  void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
  bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
  float getTotalDelayUnits() const { return m_totalUnits; }
  // One loop, in seconds.
  float getDuration() const { return m_totalUnits * m_delayPerUnit; }
  Animation* clone() const;
  void reverseFrames();

 private:
  Animation() = default;

  std::vector<Frame> m_frames;
  float m_totalUnits = 0.f;
  float m_delayPerUnit = 0.f;
  unsigned m_loops = 1;
  bool m_restoreOriginalFrame = false;
};

}  // namespace engine

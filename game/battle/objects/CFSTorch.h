#pragma once
// The flame bullet ("bullet_torch"): a flame picture revealed from its origin
// by a growing clip at "Speed", perhaps swept back and forth through an arc;
// after "STCount" sweeps it leaves (and frees the dragon's slot it held).

#include "game/battle/objects/CFSBaseBullet.h"

namespace engine {
class ClippingNode;
class DrawNode;
}  // namespace engine

class CTBulletTorch;

class CFSTorch : public CFSBaseBullet {
 public:
  // Null when the bullet table has no "torch" record of that id.
  static CFSTorch* create(unsigned tid);

  bool isPenetrate() const override { return true; }
  void onEnter() override;
  void update(float dt) override;
  // The body boxes stretch to the revealed length; others stay.
  void updateOBB(float dt) override;
  // One sweep cycle ended.
  void _strafeCount();

  float getLength() const { return m_curLength; }
  int getSweepCount() const { return m_sweepCount; }
  engine::ClippingNode* getClip() const { return m_clip; }

 private:
  friend class engine::Creator;
  CFSTorch() = default;
  bool init(const CTBulletTorch* record);

  const CTBulletTorch* m_record = nullptr;
  engine::ClippingNode* m_clip = nullptr;
  engine::DrawNode* m_stencil = nullptr;
  float m_maxLength = 0.f;
  float m_curLength = 0.f;
  int m_sweepCount = 0;
};

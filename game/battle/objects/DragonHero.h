#pragma once
// The dragon's body: a rope of segment nodes trailing behind the head. Each
// step the head segment goes to the head position and every further segment
// is pulled by a spring towards a point 4 units behind the segment before it,
// dragged to the left, snapped back to 25 units when it falls further behind,
// and turned to face the segment before it. The body also dresses the chain:
// limbs and horn by kind, the awake glows and frames, the rider and the
// weak-point marker on the head.
//
// The body is not a node. Its owner adds every segment to the layer that holds
// the dragon, lays the body out once with SetDragonPostion, then every frame
// sets the head position and calls Update.

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

class Actor_dragon;
class CCollideOBB;
class DragonNode;

// The dragon kinds of the hero table's "Attr". Other values build a
// fire-coloured body without limbs or horn.
enum DragonType : int { DRAGON_FIRE = 0, DRAGON_THUNDER = 1, DRAGON_ICE = 2, DRAGON_DARK = 3 };

class DragonHero {
 public:
  // count segments: 0 is the head anchor without a picture, 1 the head, 20 the tail.
  DragonHero(DragonType type, uint16_t count, bool flag);
  ~DragonHero();
  DragonHero(const DragonHero&) = delete;
  DragonHero& operator=(const DragonHero&) = delete;

  void SetHeadPostion(const engine::Vec2& p) { m_headPosition = p; }
  // The velocity the head anchor is given at every step (zero unless set; the
  // straight layout clears it), carrying the anchor ahead by velocity x step.
  void SetDragonHeadVel(const engine::Vec2& v) { m_headVelocity = v; }
  const engine::Vec2& getHeadPosition() const { return m_headPosition; }
  // The chain laid out straight to the left of p, 17 units apart.
  void SetDragonPostion(const engine::Vec2& p);
  // One step of the rope; dt is taken as at most 0.016 s.
  void Update(float dt);

  // Segment i, null past the last one.
  DragonNode* GetDragonNode(size_t i) const { return i < m_nodes.size() ? m_nodes[i] : nullptr; }
  size_t getNodeCount() const { return m_nodes.size(); }
  // Each box laid on the segment its index names, corners taken relative to
  // origin; a box naming no segment stays where it was.
  void placeBoxes(const std::vector<CCollideOBB*>& boxes, const engine::Vec2& origin) const;

  // Blinking glows, frames and limb glows, the rider's awake picture, no weak-point marker.
  void startAwake();
  void stopAwake();
  // Segments, limbs, horn and weak-point marker; the glows are left alone.
  void fadeOut(float t);
  void fadeIn(float t);
  // The rider and the weak-point marker on the head.
  void addActor(int actorId);

  DragonType getType() const { return m_type; }
  // Null where the kind has no such part.
  engine::Sprite* getHandR() const { return m_handR; }
  engine::Sprite* getHandL() const { return m_handL; }
  engine::Sprite* getLegR() const { return m_legR; }
  engine::Sprite* getLegL() const { return m_legL; }
  engine::Sprite* getCorner() const { return m_corner; }
  engine::Sprite* getCornerHole() const { return m_cornerHole; }
  engine::Sprite* getWeak() const { return m_weak; }
  Actor_dragon* getRider() const { return m_rider; }
  // How hard the segments are pulled back behind the head (0: they follow freely).
  void setDrag(float drag) { m_drag = drag; }
  float getDrag() const { return m_drag; }
  engine::Sprite* getGlow(size_t i) const { return i < m_glows.size() ? m_glows[i] : nullptr; }
  engine::Sprite* getAwakeFrame(size_t i) const { return i < m_awakeFrames.size() ? m_awakeFrames[i] : nullptr; }

 private:
  void createDragonByType(DragonType type, bool flag);
  void _addLimbs(const char* suffix);
  engine::Sprite* _addPart(size_t segment, const char* name, const char* suffix, const engine::Vec2& position,
                           int zOrder);

  std::vector<DragonNode*> m_nodes;  // retained
  engine::Sprite* m_handR = nullptr;
  engine::Sprite* m_handL = nullptr;
  engine::Sprite* m_legR = nullptr;
  engine::Sprite* m_legL = nullptr;
  engine::Sprite* m_corner = nullptr;
  engine::Sprite* m_weak = nullptr;
  engine::Sprite* m_cornerHole = nullptr;
  engine::Sprite* m_handHolaR = nullptr;
  engine::Sprite* m_handHolaL = nullptr;
  engine::Sprite* m_legHolaR = nullptr;
  engine::Sprite* m_legHolaL = nullptr;
  engine::Vec2 m_headPosition;
  engine::Vec2 m_headVelocity;
  float m_drag = 20000.f;
  DragonType m_type = DRAGON_FIRE;
  Actor_dragon* m_rider = nullptr;
  uint16_t m_count = 0;
  std::vector<engine::Sprite*> m_glows;        // per segment, null where there is none
  std::vector<engine::Sprite*> m_awakeFrames;  // per segment, null where there is none
};

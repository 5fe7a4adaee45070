#pragma once
// A pearl beside the dragon's head: it keeps a fixed angle and distance from a
// centre the dragon moves every frame and glides there, a fifth of the
// remaining way per frame, so it trails the head when the head moves fast.
// Its look is the dragon kind's: a skeleton or a picture, with particles.

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class WeaponNode : public engine::Node {
 public:
  // angle in radians from the centre; type the dragon kind (0 fire, 1 thunder,
  // 2 ice, 3 dark; other kinds show nothing but still glide).
  static WeaponNode* create(float angle, int type);

  // The look on the first entry (a missing skeleton shows a placeholder, a
  // missing particle file is left out); the glide starts.
  void onEnter() override;
  void onExit() override;
  // The pearl with its children (its animation and particles).
  void pause() override;
  void resume() override;
  void update(float dt) override;

  void setCenter(float x, float y) { m_center = engine::Vec2(x, y); }
  const engine::Vec2& getCenter() const { return m_center; }
  // The centre, and the pearl straight onto its place.
  void SetPosImmediately(const engine::Vec2& center);
  // Where the pearl is heading: its angle and radius from the centre.
  engine::Vec2 getPlace() const;
  // The distance of the place from the centre (50 at the start).
  void setAroundRadius(float radius) { m_radius = radius; }
  // Fades the pearl's look (its own children) to the opacity over duration seconds.
  void Fade(float duration, uint8_t opacity);
  int getType() const { return m_type; }

 private:
  friend class engine::Creator;
  WeaponNode() = default;

  void _addLook();
  void _addSkeleton(const char* json, const char* atlas, float scale);
  void _addParticles(const char* plist);

  engine::Vec2 m_center;
  int m_type = 0;
  float m_angle = 0.f;
  float m_radius = 50.f;
  bool m_lookAdded = false;
};

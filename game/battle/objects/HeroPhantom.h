#pragma once
// A phantom dragon: a battle object with a dragon body of its own, which
// follows wherever the phantom is moved. It fires the dragon's common and
// tracking shots as the player's dragon, and its boxes lie on its segments.

#include <vector>

#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/DragonHero.h"

class HeroPhantom : public CFSObject {
 public:
  static HeroPhantom* create(DragonType type);
  ~HeroPhantom() override;

  void onEnter() override;
  void onExit() override;
  // The body's head on the phantom, the body a step on, the tracking angle turned.
  void update(float dt) override;
  void updateOBB(float dt) override;
  // Not culled at the edges: the phantoms enter from beyond the left one.
  bool isOutScreenDead() const override { return false; }

  // The three common shots from the phantom's centre.
  void fire_common();
  // One tracking shot, swayed by the tracking angle.
  void fire_track();

  DragonType getType() const { return m_type; }
  const DragonHero* getBody() const { return m_body; }
  float getTrackAngle() const { return m_trackAngle; }

 private:
  friend class engine::Creator;
  HeroPhantom() = default;
  void _fire(const char* exps);

  DragonType m_type = DRAGON_FIRE;
  DragonHero* m_body = nullptr;
  // Degrees, advancing 1440 a second, back to 0 at 3600.
  float m_trackAngle = 0.f;
};

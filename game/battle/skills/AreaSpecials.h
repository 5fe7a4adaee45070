#pragma once
// The four area specials: the armour (enemy bullets become gold), the thunder
// blast (an explosion), the energy blast and the awake wave (enemy bullets
// wiped), each with the picture, hurt, lifetime and growth of its kind.

#include <string>

#include "game/battle/skills/fs_special.h"

class aoe_Armour : public fs_special {
 public:
  static aoe_Armour* create();
  // Each enemy bullet it touches becomes a coin (a beam one per 40 points of its length) and leaves.
  void SpecialEffect(float dt) override;

 private:
  friend class engine::Creator;
  aoe_Armour();
};

class aoe_ThunderExplore : public fs_special {
 public:
  static aoe_ThunderExplore* create();

 private:
  friend class engine::Creator;
  aoe_ThunderExplore();
  // The twelve explosion pictures, played once over the growing light.
  void _dress() override;
};

class aoe_qigong : public fs_special {
 public:
  static aoe_qigong* create(const std::string& picture);

 private:
  friend class engine::Creator;
  aoe_qigong();
};

class aoe_Awake : public fs_special {
 public:
  static aoe_Awake* create(const std::string& picture);
  // Every enemy bullet it touches leaves.
  void SpecialEffect(float dt) override;
  // "awakeWave_" with the letter of the dragon kind (fire, thunder, ice, dark; other kinds fire).
  static std::string pictureFor(int kind);

 private:
  friend class engine::Creator;
  aoe_Awake();
};

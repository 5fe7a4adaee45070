#pragma once
// An area special on the player's side: a picture that starts small and
// grows every frame, with one box that grows with it. The battle hurts every
// enemy the box touches (each at most once per lifetime plus 0.1 s) and then
// lets the special act on its own (SpecialEffect). Whoever makes one adds it
// to the battle, places it and removes it.
//
// The kinds differ in picture, hurt, lifetime, growth and what they do
// besides: the plain special and the armour flash as they appear, the armour
// turns enemy bullets into gold, the thunder blast plays an explosion, the
// awake wave wipes enemy bullets.

#include <string>

#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSObject.h"

namespace engine {
class Sprite;
}

class fs_special : public CFSObject {
 public:
  static fs_special* create();
  bool isSpecial() const override { return true; }

  void onEnter() override;
  // Grows by the kind's step, once a frame whatever the frame's time.
  void update(float dt) override;
  // The box follows the picture's size at the current scale.
  void updateOBB(float dt) override;
  // What the special does after the battle has hurt the enemies it touches.
  virtual void SpecialEffect(float dt);

  float getLife() const { return m_life; }
  void setLife(float life) { m_life = life; }
  float getGrowScale() const { return m_scale; }
  engine::Sprite* getSprite() const { return m_sprite; }

 protected:
  friend class engine::Creator;
  struct Look {
    std::string picture;
    float hurt;
    float life;
    float growth;
    bool flash;  // a white flash as it appears
  };
  explicit fs_special(Look look) : m_look(std::move(look)) {}
  fs_special();
  using CFSObject::init;
  // For the kinds whose picture their maker names.
  bool init(const std::string& picture);
  // Extra dressing of a kind, after the picture and the box.
  virtual void _dress() {}
  // The enemy bullets on screen whose boxes meet this special's.
  void _touchedEnemyBullets(CFSBattleField::ObjectList& out) const;

  float m_life = 0.f;
  engine::Sprite* m_sprite = nullptr;
  float m_scale = 0.1f;
  Look m_look;  // set before the special enters

 private:
  bool m_dressed = false;
};

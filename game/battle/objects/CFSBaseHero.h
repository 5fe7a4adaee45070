#pragma once
// The player's dragon in a battle: a battle object carrying the segmented body
// and the two pearls, with a clock of its own (a scheduler and an action
// manager that the main scheduler drives) so that the dragon and the nodes
// that adopt its clock keep their speed while bullet time slows the battle.
// It keeps hit points (never below 30 % before the guided first battle is
// won) and energy, switches the awake look, greys and falls when it dies and
// comes back when revived; its collision boxes follow the body's segments.
//
// The body's segments and the pearls are children of the dragon's parent,
// added when the dragon enters, so each has its own drawing order there. The
// dragon takes part in steering and firing: every frame, while it is neither
// dead nor intangible, the player steers it and its bullet slots are kept.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "game/battle/objects/CFSHeroFiring.h"
#include "game/battle/objects/CFSHeroSteering.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"
#include "game/battle/objects/IHeroContact.h"
#include "game/battle/objects/WeaponNode.h"

namespace engine {
class ActionManager;
class Program;
class Scheduler;
class Sprite;
}  // namespace engine

class CFSDrop;
class CHero;
class CTHero;
class CTHeroInit;
class DragonHero;

class CFSBaseHero : public CFSObject,
                    public IFightHero,
                    public IHeroContact,
                    public CFSHeroSteering,
                    public CFSHeroFiring {
 public:
  // From the player's dragon: hit points, energy maximum and kind from it.
  static CFSBaseHero* create(CHero* hero);
  // From a table dragon, for a preview battle: no hit points, no energy.
  static CFSBaseHero* create(const CTHero* tHero);

  bool isHero() const override { return true; }
  int toScenetOrder() const override { return 3; }

  // Own clock, input, body, pearls, boxes, the normal bullet list (in a
  // battle) and the grey look of death.
  void onEnter() override;
  // Input off, body gone, clock stopped and released (no timer, fire loop or
  // fall reaches the dragon any more), the main time scale back to 1 when
  // its bullet time was on.
  void onExit() override;
  // The body steps and the pearls follow its head; then the head anchor stays
  // on a dead or intangible dragon, while a live one is steered and keeps its
  // bullet slots.
  void update(float dt) override;

  // Nothing while shielded; before the guided battle is won, damage stops at 30 % of the maximum.
  bool toHP(int delta) override;
  // Each box follows the body segment of its index.
  void updateOBB(float dt) override;
  void pauseTo(engine::Node* node, int depth) override;
  // Also ends a drag or stick steering held across the pause.
  void resumeTo(engine::Node* node, int depth) override;

  CHero* getHero() const { return m_profileHero; }
  const CTHero* getTHero() const override { return m_tHero; }
  const CTHeroInit* getTHeroInit() const { return m_tHeroInit; }
  int getBaseEN() const { return m_baseEN; }
  float getCurEN() const { return float(m_curEN); }
  void setCurEN(int en) { m_curEN = en; }
  float getENPer() const override { return m_baseEN == 0 ? 0.f : float(m_curEN) / float(m_baseEN); }
  // Energy kept within 0 and the maximum; whether it changed.
  bool toEN(int delta) override;
  int getAttr() const { return m_attr; }

  // The body (null outside the stage) and pearl i (null when there is none).
  DragonHero* getDragon() const { return m_dragon; }
  WeaponNode* getWeapon(size_t i) const { return i < m_weapons.size() ? m_weapons[i].get() : nullptr; }

  void playHurtParticalSystem() override;
  // The body tinted grey and back, times times over the duration.
  void _collideHpAnim(int ignored, float duration, int times) override;
  // Movement callback of an absorbing armature: once its "long_xishou" movement
  // has played through, the armature removes itself.
  static void _backMovementEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& id);
  // Centre of the first box; (0, 0) without boxes.
  engine::Vec2 getWeakWorldPosition() const override;
  // The dragon there, the body straight behind it and the pearls on their places.
  void SetDragonPostion(const engine::Vec2& p) override;

  // The battle slowed to the drop table's "bullettimeScale" while the dragon's
  // clock runs at its reciprocal, for "bullettime" seconds of the dragon's clock.
  void enterBulletTime();
  void cancleBulletTime();
  void endBulletTime();
  bool isBulletTime() const { return m_bulletTime; }
  // Takes a hit-point, energy or power-up drop, then toggles bullet time.
  void _toDrop(CFSDrop* drop);

  // The awake look: the bullets pause and the "awake" boxes (if any) are used.
  void startAwake();
  void stopAwake();
  bool isAwake() const override { return m_awake; }
  // The body fades; the pearls hide or show at once.
  void Fade_out(float t);
  void Fade_in(float t);

  // Dead status, bullets paused, shake and fall, grey sweep from head to tail, drops; the
  // seconds after which the battle should end.
  float Dead() override;
  // The touch, controller and keyboard listeners on or off.
  void setTouchEnble(bool on) override { CFSHeroSteering::setTouchEnble(on); }

  // Alive and invincible for 3 s, bullets back, on the left of the field, colours back.
  void Revive() override;

 protected:
  CFSObject* _steeredHero() override { return this; }
  void _setHeadAnchor(const engine::Vec2& point) override;
  CFSObject* _firingHero() override { return this; }
  const engine::Node* _launchHead() const override;
  const engine::Node* _launchBall(int i) const override { return getWeapon(size_t(i)); }
  int _firingAttr() const override { return m_attr; }
  // A table dragon is the dragon of a preview battle.
  bool _firingPreview() const override { return m_profileHero == nullptr; }

 private:
  friend class engine::Creator;
  CFSBaseHero() = default;
  ~CFSBaseHero() override;

  void _startOwnClock();
  void _stopOwnClock();
  void createDragon();
  void _dragonGrey(float);
  // Sprites of segments 1 onwards.
  void _eachSegmentSprite(const std::function<void(engine::Sprite*)>& fn) const;

  bool m_awake = false;
  CHero* m_profileHero = nullptr;
  const CTHero* m_tHero = nullptr;
  const CTHeroInit* m_tHeroInit = nullptr;
  DragonHero* m_dragon = nullptr;
  std::vector<engine::RefPtr<WeaponNode>> m_weapons;  // children of the dragon's parent
  int m_attr = 0;
  int m_baseEN = 0;
  int m_curEN = 0;
  engine::RefPtr<engine::Program> m_greyProgram;
  int m_greyIndex = 1;
  engine::RefPtr<engine::Scheduler> m_scheduler;
  engine::RefPtr<engine::ActionManager> m_actionManager;
  bool m_bulletTime = false;
};

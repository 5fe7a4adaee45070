#pragma once
// What every live dragon skill shares: the damage parameters (the profile
// skill's list times the dragon's skill power), the title glyph stamps, the
// darkening layer, the tenth-speed moment while the glyphs land, the flight
// out on a long curve and back in from the left, and the end of the cast with
// 2.5 s of invincibility. Each skill class fills in its own numbers and what
// it spawns.
//
// Callbacks run by engine actions hold a token of the skill, so an action
// that outlives the skill (the battle deleting it while they run) does
// nothing. What a cast spawns is kept by object id or retained, never as a
// bare pointer into the battle.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "game/battle/skills/Skill.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

class Actor_Skill;
class CFSBaseHero;
class CFSObject;
class CFightScene;
class effect_tip;

class SkillCast : public Skill {
 public:
  // The numbers of one skill class.
  struct Shape {
    std::vector<std::string> glyphs;
    float glyphX0 = 300.f;     // design x of the first glyph, 100 apart
    float glyphDelay = 0.7f;   // from the figure to the slow moment
    float splineStep = 0.06f;  // seconds per point of the flight out
    float flightTotal = 8.f;   // from the flight out to the flight back
    engine::Vec2 figureAt;     // where the figure stands
    int figureZ = 0;
    float figureScale = 1.f;
    int figureActor = 0;  // actor id of the figure; 0: the equipped rider
    bool hideRider = true;
    bool overlay = true;  // the darkening layer at the start
    engine::Vec2 backFrom = engine::Vec2(-30.f, 240.f);
    float backDelay = 0.5f;
    engine::Vec2 backBy = engine::Vec2(210.f, 0.f);
    float backTime = 0.5f;
    unsigned paramSkill = 0;   // profile skill of the parameters; 0: the equipped one
    unsigned bonusDragon = 0;  // dragon table id whose casts also get "additionToSkill"
    bool readParams = true;    // false: the skill takes no parameters from the profile
  };

  ~SkillCast() override;
  void init() override;
  bool isRun() override { return m_running; }
  // Adds dt to the cast's clock and runs the class's step, while running.
  void update(float dt) override;

  float getElapsed() const { return m_elapsed; }
  const std::vector<float>& getParams() const { return m_params; }
  // The figure of the current cast, or null.
  Actor_Skill* getActor() const { return m_actor.get(); }
  // Parameter i as a damage value; past the end of the list it counts as 0.
  float param(size_t i) const;

  // Parts of the skeleton, also used as action callbacks.
  void _actorAppear();
  void _timeSlow();
  void _timeRecover();
  virtual void Fly();
  virtual void FlyBack();
  void overCallback();

  // Name of the darkening layer the skills, the awake mode and the beams share.
  static const char* const kBlackName;
  // The darkening layer faded in (made when the battle has none).
  static void showBlack(CFightScene* battle);
  // The darkening layer faded out and removed, when there is one.
  static void hideBlack(CFightScene* battle);
  // The global time scale (0.1 for the slow moment, 1 after it).
  static void setTimeScale(float scale);
  // A uniform draw in [0, 1) from the battle's 48-bit generator.
  static float uniform();

 protected:
  SkillCast(CFSBaseHero* hero, Shape shape);

  // The class's work of a frame, with the cast's clock already advanced.
  virtual void _step(float) {}
  // The hero's path out, ending in the call of FlyBack (the hero exists).
  virtual engine::FiniteTimeAction* _flightOut();
  // The class's own part of the figure's entrance and of the flight back.
  virtual void _figureEntered(Actor_Skill*) {}
  virtual void _flyBackExtra() {}

  // The skill button loads the next skill item, if the player has one, as
  // the dragon flies back.
  static void _reloadItem();
  // m_running on and the clock at 0.
  void _beginCast();
  // The darkening layer (when the class has one) and the scene's sequence:
  // 0.5 s, the figure, the glyph delay, the slow moment, 0.13 s, normal speed.
  void _startShow();
  // The stamps of the glyphs, one after the other.
  void _stampGlyphs();
  // An action calling fn while the skill exists.
  engine::FiniteTimeAction* _call(void (SkillCast::*fn)());
  template <class F>
  engine::FiniteTimeAction* _callFn(F fn) {
    std::weak_ptr<bool> alive = m_alive;
    return _wrap([alive, fn]() {
      if (!alive.expired()) fn();
    });
  }
  // A timed spawner's step: dt added to the timer and true once it reaches
  // the interval, the timer then back to 0 (at most one spawn a frame).
  static bool _due(float& timer, float dt, float interval);
  // The battle the skill is cast in, or null.
  static CFightScene* _battle();
  // A spawned battle object added to the battle, carrying the dragon as
  // creator and the hurt value; null when it could not be made.
  // Without a hurt value the object keeps its own damage.
  CFSObject* _spawn(const std::string& kind, int id, const engine::Vec2& at, std::optional<float> hurt, int z = -1,
                    const std::function<void(CFSObject*)>& beforeAdd = nullptr);
  // A sword trail flying from the point along the angle (degrees) at 1500.
  CFSObject* _spawnTrail(const engine::Vec2& at, float angle, float hurt, int z = -1);
  // Damage dealt straight to an enemy, as a hit does: its hit points, hit
  // animation and invincibility, the number and, when it dies, its score.
  // True when the enemy is left below 1 hit point.
  static bool _strike(CFSObject* enemy, float damage, bool critical);
  // The enemies on the screen that can be hit now (not intangible, dead or invincible).
  static std::vector<CFSObject*> _screenTargets();
  // The object with that id while it is in the battle, else null.
  static CFSObject* _find(unsigned id);
  // An area's pictures fade after a delay and the area leaves after its life.
  static void fadeAndRemove(CFSObject* area, float fadeDelay, float fadeTime, float life);
  // Held by callbacks that must do nothing once the skill is gone.
  std::weak_ptr<bool> aliveToken() const { return m_alive; }

  CFSBaseHero* m_hero = nullptr;
  float m_elapsed = 0.f;
  bool m_running = false;
  std::vector<std::unique_ptr<effect_tip>> m_tips;
  std::vector<float> m_params;
  engine::RefPtr<Actor_Skill> m_actor;
  Shape m_shape;

 private:
  static engine::FiniteTimeAction* _wrap(std::function<void()> fn);
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  mutable bool m_shortLogged = false;
};

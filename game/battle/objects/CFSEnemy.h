#pragma once
// An enemy of the battle, built from one record of the enemy table and drawn
// by a Spine skeleton: hit points (the sum of its "HP" bars), contact damage,
// energy and score values and its collision boxes. Bosses ("Type" 4 or 5)
// drop gold coins on death and an item for every 7,000 points of damage.
// It attacks by skill scripts (CFSEnemyScript.cpp, CFSEnemySteps.cpp), flies
// the path of its AI plan, stops at its route points and fires HP plots
// (CFSEnemyAI.cpp, CFSEnemyPlots.cpp).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/objects/CFSObject.h"
#include "game/battle/objects/FightRoles.h"

namespace engine {
class Action;
class FiniteTimeAction;
class SkeletonAnimation;
namespace spine {
struct Event;
}
}

class CTEnemy;
class _CAISwitchLinked;
class _CSELinked;
class _CSELinkedManager;
class _CSkillEffect;
class _CSEBullet;
class _CSEImpact;
class _CSELockMove;
class _CSELockFlash;
class _CSECallMeteo;
class _CSECallEnemy;
class _CSECallBullet;
class _CSETrackingExplode;
class _CSEShield;
class _CSEMultipleImpact;
class _CSEGun;
class _CSEHint;

class CFSEnemy : public CFSObject, public IFightEnemy {
 public:
  // Null when the enemy table has no record of that id.
  static CFSEnemy* create(unsigned tid);

  ~CFSEnemy() override;

  bool isEnemy() const override { return true; }
  bool isBoss() const override;
  int toScenetOrder() const override { return 0; }
  bool canHeroAtkTo() const override;
  // Whether the dragon's homing shots may pick it.
  bool canLockTarget() const;
  bool toHP(int delta) override;
  float getHurt() const override;
  float getAbsorbEN() const override;
  bool isOutScreenDead() const override;
  const CTAI* getTAI() const override { return m_tai; }
  // Starts the HP bands of the AI text ("ai(id)", "hp_ai(a,b,id)") and the frame operation.
  void AI(const std::string& exps) override;
  // The frame operation: cooldowns, the running script or the plan and route
  // stops, the gun and the plots.
  void update(float dt) override;
  void setOpacityZenq(engine::Node* node, int depth) override;
  void setFadeIn(float duration, engine::Node* node, int depth) override;
  void setFadeOut(float duration, engine::Node* node, int depth) override;

  const CTEnemy* getTEnemy() const override { return m_table; }
  const CTEnemy* getTable() const { return m_table; }
  void _delHpAnim(int delta, float duration) override;
  void collideSuccess(CFSObject* bullet, SOBBResult& result, float damage) override;

  // (Re)builds the skeleton: "idle" looping on track 0.
  virtual void initSpine();
  engine::SkeletonAnimation* getSkeleton() const { return m_skeleton; }
  // Maximum and current hit points scaled by k (truncated); 0 changes nothing.
  void ScaleBaseHP(float k);
  void hpToMax();
  // Shows or hides the transformation parts of the skeleton.
  void transformTo(bool shown);
  bool _beArmatureAction(const char* name) const;

  void onEnter() override;

  // --- skill scripts ---
  void _effectStart(float);
  void _effectUpdate(float dt);
  void _effectEnd(_CSkillEffect* step);
  void _effectArmatureEnd(_CSkillEffect* step);
  _CSELinked* getCurLinked() const { return m_curLinked; }
  _CSELinkedManager* getLinkedManager() const { return m_linkedManager.get(); }
  // Lasers of the current bullet step die with it.
  void _deadToEffectClear();
  // The point level with the dragon's first box, or p when the box spans p.y.
  engine::Vec2 getLockToHeroPositionY(const engine::Vec2& p) const;
  void gunUpdate(float dt);
  float getGunAngle() const { return m_gunAngle; }
  engine::Node* getShieldCap() const { return m_shieldCap; }

  // --- plans, paths, route stops and plots ---
  void _aiSwitchUpdate(float);
  void _setAI(unsigned id);
  unsigned getAIId() const { return m_aiId; }
  void _AIPointBegin();
  void _AIPointPath();
  void _AIPathBack(int start, bool forward);
  void _AIPointResumeTo(unsigned pointId);
  void _AIPointRemove();
  engine::FiniteTimeAction* _createAIPointAction(int start, bool forward) const;
  float getAIRouteLengthSum();
  void routeEffectUpdate(float);
  void _AIPointEffect(float);
  bool inRouteEffect() const { return m_routeEffectIndex > 0; }
  int getPathLegs() const { return m_pathLegs; }
  engine::Action* getPathAction() const { return m_pathAction; }
  // Fires at most one pending plot whose threshold the hit points reached;
  // kind tells which (0 none); returns the delay before its refill.
  float plotUpdate(float dt, int& kind);
  void FSToEnter(unsigned plot);
  void FSToEnter2();

  struct _SAIPoint {
    unsigned m_id = 0;
    float m_x = 0.f, m_y = 0.f;
    float m_radius = 0.f;
    float m_stopChance = 0.f;
    float m_moveChance = 0.f;
    std::vector<std::pair<float, float>> m_stops;      // weight, seconds
    std::vector<std::pair<float, unsigned>> m_moves;   // weight, target point id
  };
  struct _SPlotHP {
    float m_threshold = 0.f;
    unsigned m_plot = 0;
    unsigned m_ai = 0;
    bool m_pending = true;
  };
  static bool tai_plot_sort(const _SPlotHP& a, const _SPlotHP& b) { return a.m_threshold > b.m_threshold; }
  const std::vector<_SAIPoint>& getAIPoints() const { return m_aiPoints; }

  // Tag of a move from one route point to another.
  static constexpr int kRouteMoveTag = 101;
  // Tag of a tracking explosive's flight.
  static constexpr int kTrackingTag = 102;
  // Tag of every other action a skill step runs on the enemy.
  static constexpr int kStepTag = 103;

 protected:
  friend class engine::Creator;
  CFSEnemy();

  void _spineListenerStart(int) {}
  void _spineListenerEnd(int track);
  void _spineListenerComplete(int track, int loopCount);
  void _spineListenerEvent(int track, const engine::spine::Event& event);
  // The end of an animation whose name holds "attack" or "atk" on track 0.
  void _attackAnimationEnd();
  bool _trackIs(const char* name) const;
  void _playIdle();
  // The particle files an event names, on the enemy.
  void _eventParticles(const std::string& value);

  // A step's callback, dropped when its script has been replaced meanwhile.
  engine::FiniteTimeAction* _stepCall(std::function<void()> fn);
  // Runs a step's action on the enemy under kStepTag.
  void _runStep(engine::FiniteTimeAction* action);
  // The path action stops and a move between route points too.
  void _removePath();
  // A started step of a discarded script: what it changed is put back.
  void _effectAbort();
  void _startStep(_CSkillEffect* step);
  // A step that ends with the attack animation ends at once when none plays.
  void _endUnlessAttacking(_CSkillEffect* step);
  CFSObject* _hero() const;

  void _actionStart(_CSkillEffect* step);
  void _bulletStart(_CSEBullet* step);
  void _delayStart(_CSkillEffect* step);
  void _lockMoveStart(_CSELockMove* step);
  void _lockFlashStart(_CSELockFlash* step);
  void _lockFlashGo(_CSELockFlash* step, const engine::Vec2& target);
  void _impactStart(_CSEImpact* step);
  void _impactGo(_CSEImpact* step);
  void _callMeteoStart(_CSECallMeteo* step);
  void _callMeteoDelayMath(_CSECallMeteo* step);
  void _callMeteoTo(_CSECallMeteo* step, size_t index);
  void _callEnemyTo(_CSECallEnemy* step, size_t index);
  void _callBulletStart(_CSECallBullet* step);
  void _callBulletTo(_CSECallBullet* step, size_t index);
  void _trackingExplode(_CSETrackingExplode* step);
  void _TEToTrackingUp(_CSETrackingExplode* step, int count);
  void _TEToCollidesUp(_CSETrackingExplode* step);
  void _TEToEnd(_CSETrackingExplode* step);
  void _shieldTo(_CSEShield* step);
  void _shieldBack(_CSEShield* step);
  void _shieldEnd(float);
  void _multipleImpactStart(_CSEMultipleImpact* step);
  void _multipleImpactTo(_CSEMultipleImpact* step, size_t index, bool last);
  void _multipleImpactFinish(_CSEMultipleImpact* step);
  void _gunStart(_CSEGun* step);
  void _hintStart(_CSEHint* step);
  // "blink.png" scaling out and fading, then the callback; false without the picture.
  bool _blink(std::function<void()> then);

  // Flies one leg from the path point start, then _AIPathBack.
  void _runPathLeg(int start, bool forward);
  void _readPlots();
  void _fireRefill(float delay);

  void _toHPDead(float fade);
  void _dead(float);
  void _EnemyExploreDrop();
  void _checkIsHpDrop(int damage);

  const CTEnemy* m_table = nullptr;
  engine::SkeletonAnimation* m_skeleton = nullptr;
  engine::Node* m_shieldCap = nullptr;  // the shield picture while a shield is up
  int m_damageForDrop = 0;

  const CTAI* m_tai = nullptr;
  std::vector<_SAIPoint> m_aiPoints;
  int m_routeEffectIndex = 0;  // 1-based point of the running stop; 0 none
  float m_routeLength = 0.f;
  unsigned m_lastAIPointId = 0;
  int m_pathLegs = 0;
  unsigned m_aiId = 0;
  std::unique_ptr<_CAISwitchLinked> m_aiSwitches;
  engine::Action* m_pathAction = nullptr;  // retained while set
  float m_gunAngle = 0.f;
  std::vector<_SPlotHP> m_plotHP;
  std::vector<_SPlotHP> m_plotHPTransform;
  bool m_hasDeathPlot = false;
  std::vector<_SPlotHP> m_plotHPMax;
  std::vector<_SPlotHP> m_plotHPAI;
  std::vector<_SPlotHP> m_plotHPMaxAI;
  std::vector<_SPlotHP> m_plotHPTransformAI;
  bool m_plotsRead = false;
  _CSELinked* m_curLinked = nullptr;
  std::unique_ptr<_CSELinkedManager> m_linkedManager;
  // Moves on whenever the scripts are replaced: callbacks of older steps stand down.
  unsigned m_scriptGeneration = 0;
};

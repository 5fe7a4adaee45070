#pragma once
// The base of everything that lives in a battle and can hit or be hit: kind
// tests, hit points with a blood bar built on first change, status bits with
// timers, named lists of collision boxes, the death sequence with explosion
// and drops, the AI plans, and the fields the level script fills.
//
// In a battle every object sits in a holder node of its own, a child of the
// battle scene; the scene moves the holder, the object keeps its own position
// inside it.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/battle/objects/CCollideOBB.h"
#include "game/battle/objects/FSStatus.h"
#include "game/battle/objects/SOBBResult.h"

namespace engine {
class Sprite;
}

class CTAI;
class _CBatchLinked;

class CFSObject : public engine::Node {
 public:
  typedef std::vector<CCollideOBB*> OBBList;

  // --- kinds ---
  virtual bool isHero() const { return false; }
  virtual bool isEnemy() const { return false; }
  virtual bool isBullet() const { return false; }
  virtual bool isBarrier() const { return false; }
  virtual bool isDrop() const { return false; }
  virtual bool isGold() const { return false; }
  virtual bool isSpecial() const { return false; }
  virtual bool isBoss() const { return false; }
  virtual bool isMeteo() const { return false; }
  // Z order of the holder in the battle.
  virtual int toScenetOrder() const { return 0; }

  // --- combat values ---
  virtual float getHurt() const { return m_hurt; }
  // The damage it deals, as whoever spawned it sets it.
  void setHurt(float hurt) { m_hurt = hurt; }
  virtual float getAbsorbEN() const { return m_absorbEN; }
  virtual float getDeadEN() const { return m_deadEN; }
  virtual int getScore() const { return m_score; }
  virtual const CTAI* getTAI() const { return nullptr; }

  // --- placement and looks ---
  // Position p plus the start offset.
  virtual void setPositionOut(const engine::Vec2& p);
  // Node (this when null) and its children down to depth levels.
  virtual void setOpacityZenq(engine::Node* node, int depth);
  virtual void setFadeIn(float duration, engine::Node* node, int depth);
  virtual void setFadeOut(float duration, engine::Node* node, int depth);
  virtual void resumeTo(engine::Node* node, int depth);
  virtual void pauseTo(engine::Node* node, int depth);
  // Position in battle-field coordinates: own position plus the holder's.
  virtual engine::Vec2 getCenterPosition() const;
  // Whether the battle may drop the object when it leaves the screen.
  virtual bool isOutScreenDead() const { return true; }
  virtual void recordSceneMove(float distance) { m_sceneMove += distance; }
  // Whether the centre lies in the battle area.
  virtual bool isScreenInner() const;
  // Whether the dragon aims at and fires for it.
  virtual bool canHeroAtkTo() const { return false; }
  // Whether touching it hurts the dragon's body.
  virtual bool canBodyAtkTo() const { return true; }
  virtual bool isRootCamera() const { return m_rootCamera; }
  virtual void setRootCamera(bool root) { m_rootCamera = root; }

  // Hit points change by delta, kept within [0, base]; false when unchanged.
  // The blood bar is built at the first change.
  virtual bool toHP(int delta);
  // Starts the plans of the AI record named by an "ai(id)" item.
  virtual void AI(const std::string& exps);

  // Boxes of every "obb(x,y,w,h[,options])" item of the descriptor, into the
  // list named by key or by the item's "key" option.
  virtual void addCollide(const std::string& descriptor, const std::string& key, int tag, bool penetrate,
                          const engine::Vec2& anchor);
  // Corners of the current list in battle-layer coordinates.
  virtual void updateOBB(float dt);
  // Axis-aligned bounds of the current list.
  virtual void updateABB(float dt);
  // Whether the battle drifts the object by its speed each frame.
  virtual bool isMvoeSpeed() const { return true; }

  // --- death ---
  // Dead bit, pause, then the explosion expression (or removal after 0.01 s).
  // Stop the object's actions first: an action started on a paused node that
  // still has actions waits paused with them.
  virtual void callExplode();
  // "shake(d,s)", "delay_drop(t)", "delay_dead(t)", "position(dx,dy)", then
  // "frames(d,files)" and "particle(delay,file,dx,dy)"; the hooks run after
  // their delays and the object leaves. Nothing for an empty expression.
  virtual void _callExplode(const std::string& exps);
  virtual void _back_dead(const engine::Vec2& point);
  // The drops of "drop(probability,count,kind)" items, laid on a grid about the centre.
  virtual void _back_drop(const engine::Vec2& point);

  // Tells the battle, then leaves it with the holder.
  void removeFromParentAndCleanup(bool cleanup) override;

  // --- status ---
  bool beStatus(int s) const { return (m_status & s) == s; }
  void addStatus(int s) { m_status |= s; }
  // Sets s for good: timers running for its bits stop and later ones are not
  // started, so only `delStatus` or `delAllStatus` clears it.
  void holdStatus(int s);
  // Clears s when all of it is set; false (nothing changed) otherwise.
  bool delStatus(int s);
  void delAllStatus();
  int getStatus() const { return m_status; }
  bool isInvincible() const { return beStatus(FS_INVINCIBLE); }
  bool isShield() const { return beStatus(FS_SHIELD); }
  bool isNihility() const { return beStatus(FS_NIHILITY); }
  bool isDead() const { return beStatus(FS_DEAD); }
  bool isFreeze() const { return beStatus(FS_FREEZE); }
  bool isEnUp() const { return beStatus(FS_ENUP); }
  bool isAoeInv() const { return beStatus(FS_AOEINV); }
  bool isThunder() const { return beStatus(FS_THUNDER); }
  // The bit for t seconds; a timer already running for the bit is kept as it
  // is, and a held bit stays held.
  void timeInvincible(float t) { _timeStatusFor(FS_INVINCIBLE, t); }
  void timeNihility(float t) { _timeStatusFor(FS_NIHILITY, t); }
  void timeFreeze(float t) { _timeStatusFor(FS_FREEZE, t); }
  void timeEnUp(float t) { _timeStatusFor(FS_ENUP, t); }
  void timeAoeInv(float t) { _timeStatusFor(FS_AOEINV, t); }
  // Counts the timers down; a timer whose bit was cleared meanwhile is dropped.
  void updateStatus(float dt);
  void _addNihility(float) { addStatus(FS_NIHILITY); }
  // Scheduled-callback forms of the invincible and nihility bits.
  void _addInvincible(float) { addStatus(FS_INVINCIBLE); }
  void _baskInvincible(float) { delStatus(FS_INVINCIBLE); }
  void _baskNihility(float) { delStatus(FS_NIHILITY); }

  // --- hit points ---
  int getBaseHP() const { return m_baseHP; }
  int getCurHP() const { return m_curHP; }
  float getHPPer() const { return m_baseHP == 0 ? 0.f : float(m_curHP) / float(m_baseHP); }
  void showBlood();
  void hideBlood();

  // --- boxes ---
  // Box i of the current list; null when there is none.
  CCollideOBB* getCollide(int i) const;
  int getCollideCount() const { return int(m_curOBB->size()); }
  const OBBList& getCollides() const { return *m_curOBB; }
  // Grows whenever any object's boxes are added, moved, taken out or switched:
  // what was worked out from box bounds holds while it stays the same.
  static uint64_t getBoxGeneration();
  CCollideOBB* getCollideWithTag(int tag) const;
  // Takes every box with the tag out of the current list (the object still owns them).
  void removeCollideWithTag(int tag);
  // First pair of boxes in contact (inert boxes skipped), filling result.
  bool isCollide(const CFSObject* other, SOBBResult& result, bool wantPoint) const;
  bool isToBalanceLineY(float y, int i) const;
  engine::Vec2 getCollideCentrePosition(int i) const;
  engine::Vec2 getCollideHurtMaxCentrePosition() const;
  engine::Vec2 getCollideHurtCentrePosition() const;
  // Appends the boxes of the current list with a hurt ratio above 0; returns out's size.
  size_t getCurAllHurtCollide(std::vector<CCollideOBB*>& out) const;
  engine::Vec2 getRandCollideHurtCentrePosition() const;
  bool isOBBList(const std::string& name) const;
  bool setOBBList(const std::string& name, bool refresh);
  const std::string& getCurOBBName() const { return m_curOBBName; }

  // --- other ---
  const engine::Vec2& getInit() const { return m_init; }
  void setInit(const engine::Vec2& p) { m_init = p; }
  void setIsHovering(bool hovering) { m_isHovering = hovering; }
  void setMoveSpeed(float speed) { m_moveSpeed = speed; }
  void showAll();
  void hideAll();
  void _playParticle(const std::string& file, const engine::Vec2& point, bool autoRemove, bool inScene);

  // Filled by the level script that spawned the object.
  _CBatchLinked* m_batchLinked = nullptr;
  int m_setIndex = -1, m_batchIndex = -1, m_copyIndex = -1;
  bool m_isHovering = false;
  float m_moveSpeed = 0.f;  // own drift, points per second
  float m_sceneMove = 0.f;  // drift distance so far
  float m_moveAngle = 0.f;  // degrees
  float m_moveDirX = 1.f, m_moveDirY = 0.f;
  float m_nihilityTime = 0.f;
  std::string m_effectExps;
  std::string m_dropExps;
  int m_skillCallId = 0;  // the enemy skill call that summoned the object

 protected:
  // Called by whatever moves, adds, takes out or switches boxes.
  static void noteBoxesChanged();
  // The battle layer's position, that box corners are taken relative to;
  // false outside a battle.
  bool _boxOrigin(engine::Vec2& origin) const;
  CFSObject();
  ~CFSObject() override;

  struct _timeStatus {
    float m_duration = 0.f;
    float m_remaining = 0.f;
  };

  // Damage over time under a status bit: every interval while the bit and the
  // time last, the damage (truncated) is taken from the hit points.
  struct _hurtStatus {
    float m_remaining = 0.f;
    float m_interval = 0.f;
    float m_damage = 0.f;
    float m_accumulator = 0.f;
  };

  void _timeStatusFor(emFSStatus bit, float t);
  void _setBlood(const std::string& exps);
  void _aiFadeCall(float);
  void _aiMoveToBack(int legs);

  bool m_rootCamera = true;
  int m_status = FS_NORMAL;
  int m_heldStatus = 0;  // bits no timer clears
  std::map<emFSStatus, _timeStatus> m_timeStatus;
  std::map<emFSStatus, _hurtStatus> m_hurtStatus;
  int m_baseHP = 0;
  int m_curHP = 0;
  engine::Node* m_bloodBar = nullptr;
  engine::Sprite* m_bloodFill = nullptr;
  float m_bloodFullScaleX = 0.f;
  std::string m_bloodExps;
  int m_aiPathLegs = 0;
  const CTAI* m_ai = nullptr;
  int m_aiFadeCount = 0;
  std::map<std::string, OBBList> m_obbLists;
  OBBList m_removedOBBs;  // taken out of their list, still owned
  OBBList* m_curOBB = nullptr;
  std::string m_curOBBName = "idle";
  engine::Vec2 m_init;
  float m_hurt = 0.f;
  float m_absorbEN = 0.f;
  float m_deadEN = 0.f;
  int m_score = 0;
  std::string m_explodeExps;
};

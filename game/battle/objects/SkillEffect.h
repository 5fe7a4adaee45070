#pragma once
// The steps of an enemy's skill scripts: one class per step kind, holding what
// the script text and the step's enemy skill record give it. What a step does
// while it runs is the enemy's (CFSEnemySteps.cpp).

#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/data/Expressions.h"

class CFSBattleField;
class CTESkillImpact;
class CTSkillCallBullet;
class CTSkillCallEnemy;
class CTSkillCallMeteo;
class CTSkillMultipleImpact;
class CTSkillShield;
class CTSkillTrackingExplode;

enum class emSkillEffect {
  Action,
  Bullet,
  Impact,
  Delay,
  LockMove,
  LockFlash,
  CallMeteo,
  CallEnemy,
  CallBullet,
  TrackingExplode,
  Shield,
  MultipleImpact,
  Gun,
  Hint,
};

class _CSkillEffect {
 public:
  explicit _CSkillEffect(emSkillEffect kind) : m_kind(kind) {}
  virtual ~_CSkillEffect() = default;
  // Makes the step startable again.
  virtual void reset() { m_started = false; }
  // Whether the step lets its script be drawn now.
  virtual bool canCallEnemy(const CFSBattleField*) { return true; }
  // Whether an attack event may jump to the step.
  virtual bool isAtk() const { return false; }
  // Whether an attack event moves the script while the step is current.
  virtual bool isAtkEvent() const { return true; }
  emSkillEffect kind() const { return m_kind; }

  bool m_started = false;

 private:
  emSkillEffect m_kind;
};

// "action(name,loops)": plays an animation until an attack event.
class _CSEAction : public _CSkillEffect {
 public:
  _CSEAction() : _CSkillEffect(emSkillEffect::Action) {}
  std::string m_name;
  int m_loops = 0;
};

// Any item whose name holds "bullet_": fires that bullet.
class _CSEBullet : public _CSkillEffect {
 public:
  _CSEBullet() : _CSkillEffect(emSkillEffect::Bullet) {}
  bool isAtk() const override { return true; }
  std::string m_exps;
  std::set<unsigned> m_laserIds;  // lasers fired, removed at the attack's end
};

// "skill_impact(tid,x,y)": a charge to the left and a curved return.
class _CSEImpact : public _CSkillEffect {
 public:
  struct _SBezier {
    engine::Vec2 m_first;
    engine::Vec2 m_second;
    float m_speed = 0.f;
  };
  _CSEImpact() : _CSkillEffect(emSkillEffect::Impact) {}
  bool isAtk() const override { return true; }
  std::string m_exps;
  const CTESkillImpact* m_record = nullptr;
  float m_x = 0.f, m_y = 0.f;
  std::vector<_SBezier> m_backs;
};

// "delayTime(t)".
class _CSEDelay : public _CSkillEffect {
 public:
  _CSEDelay() : _CSkillEffect(emSkillEffect::Delay) {}
  float m_seconds = 0.f;
};

// "lockMove(chance,extra)": moves level with the dragon.
class _CSELockMove : public _CSkillEffect {
 public:
  _CSELockMove() : _CSkillEffect(emSkillEffect::LockMove) {}
  float m_chance = 0.f;
  float m_extra = 0.f;
};

// "lockFlash(chance)": blinks level with the dragon.
class _CSELockFlash : public _CSkillEffect {
 public:
  _CSELockFlash() : _CSkillEffect(emSkillEffect::LockFlash) {}
  float m_chance = 0.f;
};

// "skill_callMeteo(tid)": warning meteors from one of the record's call lists.
class _CSECallMeteo : public _CSkillEffect {
 public:
  // kind 0: at an offset from the enemy; 1: a pause; 2: x offset, absolute y.
  struct _SCall {
    int m_kind = 0;
    engine::Vec2 m_point;
    float m_seconds = 0.f;
  };
  _CSECallMeteo() : _CSkillEffect(emSkillEffect::CallMeteo) {}
  bool isAtk() const override { return true; }
  const CTSkillCallMeteo* m_record = nullptr;
  std::vector<std::vector<_SCall>> m_lists;
  std::vector<_SCall> m_chosen;
};

// "skill_callEnemy(tid)": summons enemies through portals, within the record's limits.
class _CSECallEnemy : public _CSkillEffect {
 public:
  _CSECallEnemy() : _CSkillEffect(emSkillEffect::CallEnemy) {}
  bool isAtk() const override { return true; }
  bool canCallEnemy(const CFSBattleField* field) override;
  ExpItemList m_items;
  const CTSkillCallEnemy* m_record = nullptr;
  std::string m_exps;
  bool m_batchFull = false;  // a full batch must die out before the next call
};

// "skill_callBullet(tid)": bullets through portals from one of the record's lists.
class _CSECallBullet : public _CSkillEffect {
 public:
  _CSECallBullet() : _CSkillEffect(emSkillEffect::CallBullet) {}
  bool isAtk() const override { return true; }
  const CTSkillCallBullet* m_record = nullptr;
  std::vector<std::vector<std::string>> m_lists;
  std::vector<std::string> m_chosen;
  float m_portalScale = 1.f;
  float m_portalDelay = 0.f;
};

// "skill_trackingExplosive(tid)": the enemy homes in on the dragon and explodes.
class _CSETrackingExplode : public _CSkillEffect {
 public:
  _CSETrackingExplode() : _CSkillEffect(emSkillEffect::TrackingExplode) {}
  bool isAtk() const override { return true; }
  bool isAtkEvent() const override { return false; }
  void reset() override {
    _CSkillEffect::reset();
    m_count = 0;
  }
  const CTSkillTrackingExplode* m_record = nullptr;
  engine::Vec2 m_startVelocity;
  int m_count = 0;  // re-aims so far
  std::string m_exps;
};

// "skill_shield(tid,x,y)": a shield that outlives the step.
class _CSEShield : public _CSkillEffect {
 public:
  _CSEShield() : _CSkillEffect(emSkillEffect::Shield) {}
  bool isAtk() const override { return true; }
  const CTSkillShield* m_record = nullptr;
  float m_x = 0.f, m_y = 0.f;
  std::string m_exps;
};

// "skill_multipleImpact(tid,x,y)": charges along beams aimed at the dragon.
class _CSEMultipleImpact : public _CSkillEffect {
 public:
  _CSEMultipleImpact() : _CSkillEffect(emSkillEffect::MultipleImpact) {}
  bool isAtk() const override { return true; }
  void reset() override {
    _CSkillEffect::reset();
    m_savedRotation = 0.f;
  }
  const CTSkillMultipleImpact* m_record = nullptr;
  float m_x = 0.f, m_y = 0.f;
  float m_savedRotation = 0.f;
  std::string m_exps;
};

// "gun(bone,speed)": turns a bone towards the dragon at speed degrees per second.
class _CSEGun : public _CSkillEffect {
 public:
  _CSEGun() : _CSkillEffect(emSkillEffect::Gun) {}
  void reset() override {
    _CSkillEffect::reset();
    m_target = 0.f;
    m_aimed = false;
  }
  std::string m_bone;
  float m_turnSpeed = 0.f;
  float m_target = 0.f;
  bool m_aimed = false;  // the target is set (0 is a target like any other)
};

// "hint(seconds,picture,sound,x,y)": a picture and a sound for a while.
class _CSEHint : public _CSkillEffect {
 public:
  _CSEHint() : _CSkillEffect(emSkillEffect::Hint) {}
  float m_seconds = 0.f;
  std::string m_picture;
  std::string m_sound;
  engine::Vec2 m_position;
};

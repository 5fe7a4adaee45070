#pragma once
// The dragon fires by itself, from two bullet lists of its level record: the
// normal list and the power-up list a PE drop switches on for a while. Plain
// bullets are fired by repeating actions on the dragon's own clock; bullets
// that live on after firing (lasers, strafing beams, armature bullets,
// torches) live in slots, one object per slot, fired again when they end.
// The dragon (CFSBaseHero) takes this part in and names its launch points.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class CFSObject;

class CFSHeroFiring {
 public:
  // A persistent bullet slot.
  struct _SOneBullet {
    int m_kind = 0;  // 0 head, 1 both pearls, 2 first pearl, 3 second pearl
    std::string m_expression;
    bool m_always = false;      // fires even while the battle forbids attacking
    bool m_launchInfo = false;  // the bullet is told its launch point
    unsigned m_objectId = 0;    // the live bullet of the slot, 0 when none
  };
  // The tag of one repeating fire action running on the dragon.
  typedef int _STimeBullet;

  // The normal and power-up list texts that resumeBullet and _backPE install.
  void setBulletLists(const std::string& normal, const std::string& powerUp);
  // Installs a list (nothing fires while paused: the next resume installs it).
  void _initBullet(const std::string& list, bool powerUp);
  void pauseBullet();
  void resumeBullet();
  // The power-up list for duration seconds of the dragon's clock.
  void toPE(float duration);
  void _backPE(float);
  // One shot of a launch kind (slot index -1 for shots of no slot).
  void _bullet(const std::string& exps, bool always, int kind, int index);
  // One bullet of the expression at position, added to the battle; null when
  // the expression makes no bullet.
  CFSObject* _bulletTo(const std::string& exps, int launchKind, const engine::Vec2& position, int launchInfo,
                       int index);
  // Launch points in the coordinates of the battle.
  engine::Vec2 getHeadLaunch() const;
  engine::Vec2 getBallLaunch(int i) const;
  // The slot of that bullet fires again next frame; remove: the bullet goes too.
  void removeOneResetBullet(unsigned id, bool remove);
  // The counter-shot fired from the body when it absorbs energy.
  void trackAttack(const engine::Vec2& position);
  // Per frame while the dragon is alive: fills empty slots, clears forbidden ones.
  void _updateOneBullets();

  const std::vector<_SOneBullet>& getOneBullets() const { return m_oneBullets; }
  const std::vector<_STimeBullet>& getTimeBullets() const { return m_timeBullets; }
  bool isPEBullets() const { return m_peBullets; }
  bool isBulletPaused() const { return m_bulletPaused; }
  bool canAttack() const { return m_canAttack; }

 protected:
  virtual ~CFSHeroFiring() = default;

  // What firing needs of the dragon.
  virtual CFSObject* _firingHero() = 0;
  // Body segment 0 (the head) and pearl i; null when missing.
  virtual const engine::Node* _launchHead() const = 0;
  virtual const engine::Node* _launchBall(int i) const = 0;
  // The dragon kind, 0 fire to 3 dark.
  virtual int _firingAttr() const = 0;
  // A preview battle always lets the dragon attack.
  virtual bool _firingPreview() const = 0;

 private:
  void _removeBullet();
  void _removeObject(unsigned id);

  std::vector<_SOneBullet> m_oneBullets;
  std::vector<_STimeBullet> m_timeBullets;
  std::string m_normalList, m_powerUpList;
  bool m_peBullets = false;
  bool m_bulletPaused = false;
  bool m_canAttack = false;
  bool m_trackFirst = true;  // counter shots alternate the kind's two ids, the first id first
};

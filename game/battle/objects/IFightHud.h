#pragma once
// What the battle's heads-up display takes from the objects: the dragon's hit
// points and energy, and a boss's hit points. The battle scene implements it;
// an object finds it beside its battle (CFSBattleField::of) with a dynamic
// cast, so an object in a field without a display reports to nobody.

class CFSObject;

class IFightHud {
 public:
  // Each change gives the old maximum and value, the new ones and whether it changed.
  virtual void _toHeroHP(CFSObject* hero, int oldMax, int oldCur, int max, int cur, bool changed) = 0;
  virtual void _toHeroEN(CFSObject* hero, int oldMax, int oldCur, int max, int cur, bool changed) = 0;
  // Returns the seconds the boss panel's bars take to show the change.
  virtual float _toBossHP(CFSObject* boss, int oldMax, int oldCur, int max, int cur, bool changed) = 0;

 protected:
  virtual ~IFightHud() = default;
};

#pragma once
// What the guided level-up asks of the battle it stands over. The app hands
// the running battle's side in; the dialog never includes the battle.

class INewbieGuideBattle {
 public:
  virtual ~INewbieGuideBattle() = default;

  // Stops or restarts the whole battle (its frame, objects and heads-up display).
  virtual void pauseBattle() = 0;
  virtual void resumeBattle() = 0;
  // The dragon's energy up to its base maximum.
  virtual void fillEnergy() = 0;
  // The awake mode made ready to start.
  virtual void readyAwake() = 0;
  // Forgets the steering direction that keys or stick left on the dragon.
  virtual void stopSteering() = 0;
};

#pragma once
// A packaged stage played headless on the built content pack with the real
// dragon, which the arrow keys steer level with the nearest enemy on screen.
// For the levels' own runs the dragon can be made invincible: a test switch
// that keeps it shielded and its hit points full before every frame.

#include <string>

#include "game/battle/scene/CFightScene.h"
#include "tests/support/world/HeadlessWorld.h"

class CFSEnemy;
class CTGameCopy;

class StagePlay {
 public:
  // The dragon's five attributes at the given level, as a player has them by that stage.
  StagePlay(const std::string& stage, int dragonLevel, unsigned seed = 7);
  ~StagePlay();

  CFightScene* battle() const { return m_battle; }
  CFSObject* dragon() const { return m_battle ? m_battle->getHero() : nullptr; }
  const CTGameCopy* level() const;

  // Steps until the level is won or lost, or the frames run out; returns the frames played.
  int play(int frames);
  // One frame of play; false once the level is won or lost (no frame is stepped then).
  bool stepFrame();
  bool m_invincible = false;

  // What the steering keeps level with: the nearest enemy ahead, the level's
  // own coins before the enemies, or the enemies while keeping clear of those coins.
  enum class Aim { Enemies, Treasure, ClearOfTreasure };
  Aim m_aim = Aim::Enemies;

  // The level's enemies are counted through counted_enemies (CountedEnemies.h).

  // The main script's current command, as the level file writes it.
  std::string scriptStep() const;
  // The enemies still in the battle: name, place, hit points and whether they can be hit.
  std::string enemiesLeft() const;

  testing_support::HeadlessWorld world;

 private:
  void steer();
  // Where to fly for the aim, from the place the enemies give.
  engine::Vec2 aimAt(const engine::Vec2& enemyGoal) const;
  void press(engine::KeyCode key, bool down);

  CFightScene* m_battle = nullptr;
  bool m_down[4] = {false, false, false, false};
};

// Seconds the script itself takes: its delays, its held ramps and the scroll
// to its last entries at the level's batch speed, with a margin for every
// "setEnd" that waits for its objects to be shot down: one for a wave, a
// longer one for a boss fight.
float scriptSeconds(const CTGameCopy& level, float perWave, float perBoss);

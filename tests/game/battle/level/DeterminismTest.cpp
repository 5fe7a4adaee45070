// Same seed and same input give the same battle: the first level of the pack
// played twice with one seed and scripted keys matches object for object at
// fixed frames, and another seed plays a different battle. Every kind that
// joins the battle is held to this.

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/CFightScene.h"
#include "tests/support/battle/BattleWorld.h"

using engine::KeyCode;

namespace {

constexpr int kFrames = 2400;      // a minute of play
constexpr int kSampleEvery = 200;  // frames between two samples

// The keys of the scripted input: pressed at one frame, released at another.
struct KeyHold {
  KeyCode key;
  int down, up;
};
const KeyHold kScript[] = {
    {KeyCode::KEY_UP_ARROW, 40, 90},      {KeyCode::KEY_RIGHT_ARROW, 120, 160},
    {KeyCode::KEY_DOWN_ARROW, 300, 420},  {KeyCode::KEY_LEFT_ARROW, 500, 530},
    {KeyCode::KEY_UP_ARROW, 700, 760},    {KeyCode::KEY_DOWN_ARROW, 1000, 1040},
    {KeyCode::KEY_RIGHT_ARROW, 1300, 1330}, {KeyCode::KEY_UP_ARROW, 1600, 1700},
    {KeyCode::KEY_LEFT_ARROW, 1900, 1950},  {KeyCode::KEY_DOWN_ARROW, 2100, 2200},
};

// FNV-1a over the bytes given.
struct Hash {
  uint64_t value = 1469598103934665603ull;
  void add(const void* data, size_t n) {
    for (size_t i = 0; i < n; ++i) value = (value ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    add(&v, sizeof v);
  }
};

// Every object's kind, position and hit points, in the battle's order.
uint64_t battleHash(CFightScene* battle) {
  CFightScene::ObjectList objects;
  battle->getAllObject(objects);
  Hash hash;
  hash.add(objects.size());
  for (CFSObject* object : objects) {
    const char* kind = typeid(*object).name();
    hash.add(kind, std::strlen(kind));
    const engine::Vec2 p = object->getPosition();
    hash.add(p.x);
    hash.add(p.y);
    hash.add(object->getCurHP());
  }
  return hash.value;
}

// One play of the first level from a fresh world: the hash at every sample.
std::vector<uint64_t> playFirstLevel(long seed) {
  std::vector<uint64_t> samples;
  BattleWorld play(BattleWorld::Content::Pack);
  testing_support::HeadlessWorld& world = play.world;
  prepareLevelPlay(0);
  engine::globalRandom().seed(seed);
  world.run(CFightScene::scene());
  CFightScene* battle = CFightScene::instance();
  if (!battle) return samples;
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (const KeyHold& hold : kScript) {
      if (frame == hold.down) world.keyDown(hold.key);
      if (frame == hold.up) world.keyUp(hold.key);
    }
    world.step(1);
    if (frame % kSampleEvery == 0) samples.push_back(battleHash(battle));
  }
  return samples;
}

TEST(Determinism, OneSeedAndOneInputPlayTheSameBattle) {
  const std::vector<uint64_t> first = playFirstLevel(20260101);
  ASSERT_EQ(first.size(), size_t(kFrames / kSampleEvery));
  const std::vector<uint64_t> again = playFirstLevel(20260101);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again.at(i), first[i]) << "frame " << (i + 1) * kSampleEvery;
  }
  const std::vector<uint64_t> other = playFirstLevel(7);
  ASSERT_EQ(other.size(), first.size());
  EXPECT_NE(other, first);
}

}  // namespace

#pragma once
// A dragon skill: one object per battle, built for the equipped skill when the
// battle enters and cast again and again with start(). The battle calls
// update every frame; isRun is true from start until the cast has ended.

class Skill {
 public:
  virtual ~Skill() = default;
  virtual void init() = 0;
  virtual void start() = 0;
  virtual void update(float dt) = 0;
  virtual bool isRun() = 0;
};

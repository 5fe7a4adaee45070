#pragma once
// The burst a screen shows when a purchase or an upgrade succeeds: two copies
// of one picture at the visible centre. The first grows to 1.3 in 0.2 s, waits
// 0.3 s, fades out in 0.7 s and is then reset; the second grows to 1.3 in
// 0.2 s, then to 2.4 while fading out in 0.4 s. Both wait hidden in between.

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class SuccessBurst {
 public:
  // Adds both copies to the parent at z, hidden; a picture that does not load
  // leaves the burst empty (play then shows nothing).
  void add(engine::Node* parent, const char* picture, int z);
  // Starts the burst again from the beginning.
  void play();
  // Both copies back to scale 1, full opacity and hidden.
  void reset();

  engine::Sprite* first() const { return m_first; }
  engine::Sprite* second() const { return m_second; }

 private:
  engine::Sprite* m_first = nullptr;   // children of the parent
  engine::Sprite* m_second = nullptr;
};

#pragma once
// A light or laser beam of a given length: bodies of textured tiles that
// scroll along it, an optional glow under them, all clipped to the part of the
// beam grown so far. It grows from its left end at its grow speed; its
// bodies can pulse, flicker, flip and fade in, as its expression says:
// "body(texture,\"go(..)scale_h(..)back_scale_h(..)mirror(..)coarct(..)fade(..)\")"
// and "light(texture,scaleY)". The beam is built when it enters the scene.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class Creator;
class DrawNode;
class Sprite;
}

class CLightLine : public engine::Node {
 public:
  // One body: two rows of tiles of span T that leapfrog each other.
  struct _SLight {
    engine::Node* m_root = nullptr;
    float m_span = 0.f;
    float m_scroll = 0.f;
    engine::Node* m_rowA = nullptr;
    engine::Node* m_rowB = nullptr;
    std::vector<engine::Sprite*> m_tilesA;
    std::vector<engine::Sprite*> m_tilesB;
    bool m_toggle = true;  // set: row B jumps next
    float m_goSpeed = 0.f;
    float m_scaleH = 1.f;
    float m_backScale = 1.f;
    float m_backDuration = 0.f;
    bool m_backPending = false;
    float m_mirrorInterval = 0.f;
    float m_mirrorAngle = 0.f;
    float m_coarct[3] = {0.f, 0.f, 0.f};
    float m_fade = 0.f;
  };

  // growSpeed in points per second; 0 shows the full length at once.
  static CLightLine* create(float length, const std::string& exps, float growSpeed, bool additive);

  void onEnter() override;
  void update(float dt) override;

  void setCurLength(float length) { m_curLength = length; }
  float getCurLength() const { return m_curLength; }
  float getLength() const { return m_length; }
  // Vertical scale of body i's root; 1 without body i.
  float getLingtScaleY(size_t i) const;
  // Fade-in seconds of body i; 0 without body i.
  float getFadeDuration(size_t i) const;
  // Flips body i about the beam's length.
  void _mirror(size_t i);
  size_t getBodyCount() const { return m_bodies.size(); }
  const _SLight& getBody(size_t i) const { return m_bodies[i]; }
  engine::DrawNode* getStencil() const { return m_stencil; }

 private:
  friend class engine::Creator;
  CLightLine() = default;
  bool init(float length, const std::string& exps, float growSpeed, bool additive);
  void _addBody(const std::string& texture, const std::string& options);
  void _addLight(const std::string& texture, float scaleY);
  float _fieldHeight() const;

  float m_curLength = 0.f;
  float m_length = 0.f;
  engine::ClippingNode* m_clip = nullptr;
  engine::DrawNode* m_stencil = nullptr;
  std::string m_exps;
  float m_growSpeed = 0.f;
  bool m_additive = true;
  std::vector<_SLight> m_bodies;
};

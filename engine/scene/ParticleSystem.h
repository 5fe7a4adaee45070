#pragma once
// A particle emitter read from a particle property list (or a dictionary
// already parsed from one): gravity mode (speed, angle, gravity, radial and
// tangential acceleration) or radius mode (particles circling the emitter),
// with sizes, colours, spins and lifetimes each given as a start value and a
// variance. Particles are drawn as one batch of quads with the definition's
// blend function.
//
// Position types: FREE particles stay where they were emitted in the world,
// RELATIVE ones follow the emitter's parent, GROUPED ones move with the emitter.
// It runs on its node's update, so pausing the node pauses it. With
// auto-remove set, it removes itself once its duration has passed and its
// last particle has died.

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Value.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  enum class Mode { GRAVITY = 0, RADIUS = 1 };
  enum class PositionType { FREE, RELATIVE, GROUPED };
  static constexpr float DURATION_INFINITY = -1.f;
  static constexpr int kMaxParticles = 16383;  // 4 vertices each in one draw call

  // Null (logged) when the file is missing or is not a particle definition.
  static ParticleSystem* create(const std::string& plistFile);
  // textureDir is put before the definition's texture file name ("" for none).
  static ParticleSystem* createWithDictionary(const ValueMap& definition, const std::string& textureDir);

  void stopSystem();   // no new particles; the living ones finish
  void resetSystem();  // all particles gone, emission starts again
  bool isActive() const { return m_active; }
  size_t getParticleCount() const { return m_particles.size(); }
  int getTotalParticles() const { return m_totalParticles; }

  void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
  bool isAutoRemoveOnFinish() const { return m_autoRemove; }
  void setPositionType(PositionType type) { m_positionType = type; }
  PositionType getPositionType() const { return m_positionType; }
  void setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const { return m_blendFunc; }
  void setBlendAdditive(bool additive);
  bool isBlendAdditive() const { return m_blendFunc == BlendFunc::additive(); }
  void setTexture(Texture2D* texture) { m_texture = texture; }
  Texture2D* getTexture() const { return m_texture.get(); }
  Mode getEmitterMode() const { return m_mode; }
  float getDuration() const { return m_duration; }
  void setDuration(float seconds) { m_duration = seconds; }
  float getEmissionRate() const { return m_emissionRate; }
  void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
  const Vec2& getGravity() const { return m_gravity; }
  void setGravity(const Vec2& g) { m_gravity = g; }
  // Where particles of the last update are, in node space (tests).
  Vec2 getParticlePosition(size_t i) const;

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  friend class Creator;
  ParticleSystem() = default;

 private:
  struct Particle {
    Vec2 pos, startPos;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    Vec2 dir;                          // gravity mode: velocity
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radius mode
  };
  struct Range {
    float value = 0.f, variance = 0.f;
  };

  bool initWithDictionary(const ValueMap& d, const std::string& textureDir);
  void emit();
  float vary(const Range& r);
  Vec2 emitterOrigin() const;

  std::vector<Particle> m_particles;
  std::vector<V3F_C4B_T2F> m_vertices;
  std::vector<uint16_t> m_indices;
  TrianglesCommand m_command;
  RefPtr<Texture2D> m_texture;
  BlendFunc m_blendFunc = BlendFunc::alphaPremultiplied();
  Random48 m_random;

  Mode m_mode = Mode::GRAVITY;
  PositionType m_positionType = PositionType::FREE;
  bool m_active = true;
  bool m_autoRemove = false;
  int m_totalParticles = 0;
  float m_duration = DURATION_INFINITY;
  float m_elapsed = 0.f;
  float m_emissionRate = 0.f;
  float m_emitCounter = 0.f;

  Range m_life, m_angle, m_speed, m_startSize, m_endSize, m_startSpin, m_endSpin;
  Range m_radialAccel, m_tangentialAccel, m_startRadius, m_endRadius, m_rotatePerSecond;
  Range m_startColor[4], m_endColor[4];
  Vec2 m_gravity, m_sourcePosition, m_positionVariance;
  bool m_endSizeEqualsStart = false, m_endRadiusEqualsStart = false;
};

}  // namespace engine

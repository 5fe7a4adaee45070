#pragma once
// A textured band from a start point in one direction, made of short straight
// segments whose joints are pushed about at random: a crackling bolt or a
// wavering beam. It grows by a number of segments per frame up to its full
// length, scrolls its texture along the band and, when asked, is rebuilt
// with fresh joints at every draw. Drawn as one additive mesh through the
// "LightLineRender" shader pair.

#include <chrono>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "game/battle/objects/LineMesh.h"

class WaveFragment : public engine::Node {
 public:
  using Point3 = LinePoint;
  static constexpr size_t kMaxSegments = LineMesh::kMaxQuads;

  static WaveFragment* create();
  ~WaveFragment() override;

  void setStartPoint(const Point3& point);
  void setTextureName(const std::string& name) { m_textureName = name; }
  void setTotalLenth(float length) { m_totalLength = length; }
  void setAmplitude(float amplitude) { m_amplitude = amplitude; }
  void setShootSpeed(float speed) { m_shootSpeed = speed; }
  void setUVSpeed(float speed) { m_uvSpeed = speed; }
  void setAngle(float degrees);
  const engine::Rect& getRect() const { return m_rect; }
  Point3 getCenter() const { return Point3(); }

  // Builds the buffers, texture and program.
  bool initialize();
  void onEnter() override;
  // Grows by the shoot speed and scrolls, once per frame (dt is not used).
  void update(float dt) override;
  void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
  // Rebuilds the mesh from the current settings with new random joints.
  void updateMesh();

  float getShotSteps() const { return m_shotSteps; }
  float getUVOffset() const { return m_uvOffset; }
  const Point3& getEnd() const { return m_end; }
  const VertexVector* getVertices() const { return m_lines.vertices(); }
  const engine::Mesh* getMesh() const { return m_lines.mesh(); }
  engine::Texture2D* getTexture() const { return m_lines.texture(); }

  // Set by the users before the beam enters the battle.
  bool m_dirty = true;
  bool m_regenerate = false;
  std::string m_textureName;
  float m_width = 1.f;
  float m_stepLength = 2.f;
  float m_fadeDuration = -1.f;
  float m_fadeRemaining = -1.f;
  float m_color[4] = {0.f, 0.f, 0.f, 0.f};

 private:
  friend class engine::Creator;
  WaveFragment();

  void makeBounding(const Point3& a, const Point3& b, const Point3& s);
  // Full length in segments, 0 without a usable step length.
  float _fullSteps() const;

  float m_amplitude = 5.f;
  Point3 m_start;
  Point3 m_end;
  Point3 m_direction{1.f, 0.f, 0.f};
  float m_angle = 0.f;
  float m_totalLength = 200.f;
  float m_shotSteps = 0.f;
  float m_shootSpeed = 0.5f;
  float m_uvOffset = 0.f;
  float m_uvSpeed = 0.1f;
  engine::Rect m_rect;
  LineMesh m_lines;
  std::chrono::steady_clock::time_point m_lastTime;
};

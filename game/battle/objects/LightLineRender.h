#pragma once
// Lightning-like beams drawn as one generated mesh: each line from a start to
// an end point is cut into short steps, every inner point is pushed sideways
// by noise (or by random jitter) and each step becomes a textured quad of the
// beam's width. Drawn additively through the "LightLineRender" shader pair
// with "laser.png" repeating along the beams.

#include <chrono>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/battle/objects/LineMesh.h"
#include "game/battle/objects/PerlinNoise.h"

class LightLineRender : public engine::Layer {
 public:
  struct Line {
    LinePoint start;
    LinePoint end;
    float offset = 0.f;  // shifts this line's noise so parallel lines differ
  };
  enum Mode { kJitter = 1, kNoise = 2 };

  static LightLineRender* create();
  bool init() override;

  // Replaces the lines, places the node at their centre and marks the mesh dirty.
  void setLines(const std::vector<Line>& lines);
  const std::vector<Line>& getLines() const { return m_lines; }
  // The average of all start and end points; the origin without lines.
  LinePoint getCenter() const;
  // Rebuilds the mesh from the lines, in the node's own space (about the centre).
  void updateMesh();
  void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

  const VertexVector* getVertices() const { return m_mesh.vertices(); }
  const engine::Mesh* getMesh() const { return m_mesh.mesh(); }

  // Settings; a change takes effect at the next rebuild.
  bool m_fitTexture = false;  // the texture ends on a whole repeat at each line's end
  bool m_dirty = true;
  bool m_rebuildEveryFrame = false;
  float m_time = 0.f;  // seconds, advanced by each draw
  float m_width = 1.f;
  float m_stepLength = 2.f;
  float m_repeatLength = 2.f;  // beam length one texture repeat covers
  float m_amplitude1 = 2.f;
  float m_amplitude2 = 2.f;
  float m_frequency1 = 2.f;
  float m_frequency2 = 100.f;
  float m_speed = 1.f;
  float m_taper = 0.f;  // length at each end over which the offset fades in
  float m_color[4] = {0.f, 0.f, 0.f, 0.f};
  int m_mode = kNoise;

 private:
  friend class engine::Creator;
  LightLineRender();

  void _addLine(const Line& line, const LinePoint& origin);
  // The texture coordinate along a line of length total at distance t.
  float _along(float t, float total) const;

  std::vector<Line> m_lines;
  LineMesh m_mesh;
  PerlinNoise m_noise;
  std::chrono::steady_clock::time_point m_lastDraw;
};

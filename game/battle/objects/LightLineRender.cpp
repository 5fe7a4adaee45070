/*
 * Turns a list of lines into a wavering, scrolling beam mesh. setLines stores the lines and moves
 * the node to their centre; draw advances the clock, rebuilds the mesh when it is dirty or set to
 * rebuild every frame, and submits it. Both the scroll and the noise read m_time while the mesh is
 * built, so the beam's shape and texture stand still between rebuilds.
 */
#include "game/battle/objects/LightLineRender.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "game/battle/objects/BattleRandom.h"

LightLineRender::LightLineRender() : m_noise(-1.f, 1.f, 1.f, 0), m_lastDraw(std::chrono::steady_clock::now()) {}

LightLineRender* LightLineRender::create() { return engine::create<LightLineRender>(); }

bool LightLineRender::init() { return engine::Layer::init() && m_mesh.init("laser.png", 512, 128); }

void LightLineRender::setLines(const std::vector<Line>& lines) {
  m_lines = lines;
  const LinePoint c = getCenter();
  setPosition(c.x, c.y);
  m_dirty = true;
}

LinePoint LightLineRender::getCenter() const {
  if (m_lines.empty()) return LinePoint();
  LinePoint sum;
  for (const Line& l : m_lines) sum = sum + l.start + l.end;
  return sum * (1.f / float(2 * m_lines.size()));
}

float LightLineRender::_along(float t, float total) const {
  if (!(m_repeatLength > 0.f)) return -m_time;
  // Rounds the repeats up to a whole number: length 5 with repeat length 2 gives ceil(2.5) = 3
  // repeats, against 2.5 without fitting. Subtracting m_time slides the texture towards the line's
  // end.
  if (m_fitTexture && total > 0.f) return t / total * std::ceil(total / m_repeatLength) - m_time;
  return t / m_repeatLength - m_time;
}

void LightLineRender::_addLine(const Line& line, const LinePoint& origin) {
  const LinePoint start = line.start - origin, end = line.end - origin;
  const LinePoint delta = end - start;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
  // A line without length has no direction to divide out, so it adds no quads.
  if (!(length > 0.f) || !std::isfinite(length)) return;
  const LinePoint d = delta * (1.f / length);
  // A step too short for one mesh's quads is lengthened to fit them.
  const float wanted = m_stepLength > 0.f ? std::ceil(length / m_stepLength) : 2.f;
  // At least two steps, so there is an inner point to displace. Length 10 with step length 3 gives
  // 4 steps of 2.5. The cap is applied before the conversion to int, which a huge quotient would
  // overflow.
  const int steps = length <= 2.f * m_stepLength ? 2 : int(std::min(wanted, float(LineMesh::kMaxQuads)));
  const float stepSize = length / float(steps);
  const LinePoint side = lineSideOf(d);
  const LinePoint halfWidth = side * (m_width / 2.f);
  LinePoint prev = start;
  float prevT = 0.f;
  for (int k = 1; k <= steps; ++k) {
    const float t = stepSize * float(k);
    // The last point is the exact end, undisplaced, so the beam meets its target.
    LinePoint point = end;
    if (k < steps) {
      point = start + d * t;
      if (m_mode == kJitter) {
        const float rx = RandomFloat(), ry = RandomFloat(), rz = RandomFloat();
        point = point + LinePoint{rx, ry, rz} * m_amplitude1;
      } else {
        // Uses the fraction of the length, not the distance, so a long beam shows the same number
        // of waves as a short one. The noise lies within -1 to 1, so the amplitudes bound the
        // push.
        const float u = m_time * m_speed + t / length + line.offset;
        float offset = m_noise.generateNoise1D(u * m_frequency1) * m_amplitude1 +
                       m_noise.generateNoise1D(u * m_frequency2) * m_amplitude2;
        const float fromEnd = std::min(t, length - t);
        // Fourth-power fade: halfway into the taper the factor is 0.0625. A taper of 0 fails the
        // test and is never divided by.
        if (fromEnd < m_taper) offset *= std::pow(fromEnd / m_taper, 4.f);
        point = point + side * offset;
      }
    }
    // Neighbouring quads share prev and the same halfWidth, so their edges meet without gaps. A
    // refused quad ends this line early.
    if (!m_mesh.addQuad(prev, point, halfWidth, _along(prevT, length), _along(k < steps ? t : length, length),
                        m_color))
      return;
    prev = point;
    prevT = t;
  }
}

void LightLineRender::updateMesh() {
  if (!m_mesh.isReady()) return;
  m_mesh.vertices()->clear();
  // The same centre setLines gave the node, so the node's position puts the mesh back in place.
  const LinePoint origin = getCenter();
  for (const Line& l : m_lines) _addLine(l, origin);
  m_mesh.rebuild();
  m_dirty = false;
}

void LightLineRender::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
  const auto now = std::chrono::steady_clock::now();
  // Real time since the last draw, not scene time; the first draw counts from construction.
  m_time += std::chrono::duration<float>(now - m_lastDraw).count();
  m_lastDraw = now;
  if (m_dirty || m_rebuildEveryFrame) updateMesh();
  const engine::Color3B c = getDisplayedColor();
  m_mesh.submit(renderer, getGlobalZOrder(), transform,
                engine::Color4F(c.r / 255.f, c.g / 255.f, c.b / 255.f, getDisplayedOpacity() / 255.f), getObjectId());
  engine::Layer::draw(renderer, transform, flags);
}

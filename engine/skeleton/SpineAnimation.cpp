#include "engine/skeleton/SpineAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SpineSkeleton.h"

namespace engine::spine {
namespace {

// Angle in (-180, 180].
float wrapDegrees(float d) {
  d = std::fmod(d, 360.f);
  if (d > 180.f) d -= 360.f;
  else if (d <= -180.f) d += 360.f;
  return d;
}

float bezier(float p1, float p2, float t) {
  float u = 1.f - t;
  return 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t;
}

// Index of the last time <= t, or -1 when t lies before the first.
int keyAt(const std::vector<float>& times, float t) {
  auto it = std::upper_bound(times.begin(), times.end(), t);
  return static_cast<int>(it - times.begin()) - 1;
}

}  // namespace

float Curve::apply(float fraction) const {
  fraction = std::clamp(fraction, 0.f, 1.f);
  switch (kind) {
    case Kind::Linear: return fraction;
    case Kind::Stepped: return 0.f;
    case Kind::Bezier: break;
  }
  // x(t) is monotonic for control x in [0, 1]: bisect for t, then read y(t).
  float lo = 0.f, hi = 1.f, t = fraction;
  for (int i = 0; i < 24; ++i) {
    t = 0.5f * (lo + hi);
    if (bezier(cx1, cx2, t) < fraction) lo = t;
    else hi = t;
  }
  return bezier(cy1, cy2, t);
}

void CurveTimeline::addKey(float time, const float* values, const Curve& curve) {
  m_times.push_back(time);
  m_values.insert(m_values.end(), values, values + m_stride);
  m_curves.push_back(curve);
}

bool CurveTimeline::sample(float time, float* out) const {
  int i = keyAt(m_times, time);
  if (i < 0) return false;
  const float* from = &m_values[static_cast<size_t>(i * m_stride)];
  if (static_cast<size_t>(i) + 1 >= m_times.size()) {
    std::copy(from, from + m_stride, out);
    return true;
  }
  const float* to = from + m_stride;
  float span = m_times[i + 1] - m_times[i];
  float p = m_curves[i].apply(span > 0.f ? (time - m_times[i]) / span : 1.f);
  for (int k = 0; k < m_stride; ++k) {
    float delta = to[k] - from[k];
    if (m_wrapDegrees) delta = wrapDegrees(delta);
    out[k] = from[k] + delta * p;
  }
  return true;
}

void RotateTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float alpha) const {
  float angle;
  if (!sample(time, &angle)) return;
  Bone& bone = skeleton.bones()[static_cast<size_t>(m_bone)];
  float target = bone.setup.rotation + angle;
  bone.local.rotation += wrapDegrees(target - bone.local.rotation) * alpha;
}

void BoneVectorTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float alpha) const {
  float v[2];
  if (!sample(time, v)) return;
  Bone& bone = skeleton.bones()[static_cast<size_t>(m_bone)];
  float *px, *py, tx, ty;
  switch (m_kind) {
    case Kind::Translate:
      px = &bone.local.x; py = &bone.local.y;
      tx = bone.setup.x + v[0]; ty = bone.setup.y + v[1];
      break;
    case Kind::Scale:
      px = &bone.local.scaleX; py = &bone.local.scaleY;
      tx = bone.setup.scaleX * v[0]; ty = bone.setup.scaleY * v[1];
      break;
    case Kind::Shear:
    default:
      px = &bone.local.shearX; py = &bone.local.shearY;
      tx = bone.setup.shearX + v[0]; ty = bone.setup.shearY + v[1];
      break;
  }
  *px += (tx - *px) * alpha;
  *py += (ty - *py) * alpha;
}

void ColorTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float alpha) const {
  float v[4];
  if (!sample(time, v)) return;
  Color4F& c = skeleton.slots()[static_cast<size_t>(m_slot)].color;
  c.r += (v[0] - c.r) * alpha;
  c.g += (v[1] - c.g) * alpha;
  c.b += (v[2] - c.b) * alpha;
  c.a += (v[3] - c.a) * alpha;
}

void AttachmentTimeline::addKey(float time, const RegionAttachment* attachment) {
  m_times.push_back(time);
  m_attachments.push_back(attachment);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float) const {
  int i = keyAt(m_times, time);
  if (i < 0) return;
  skeleton.slots()[static_cast<size_t>(m_slot)].attachment = m_attachments[static_cast<size_t>(i)];
}

EventTimeline::EventTimeline() = default;
EventTimeline::~EventTimeline() = default;

void EventTimeline::addEvent(const Event& event) { m_events.push_back(std::make_unique<Event>(event)); }

float EventTimeline::duration() const { return m_events.empty() ? 0.f : m_events.back()->time; }

void EventTimeline::apply(Skeleton&, float lastTime, float time, EventSink* events, float) const {
  if (!events) return;
  if (lastTime > time) {
    for (const auto& e : m_events)
      if (e->time > lastTime) events->push_back(e.get());
    lastTime = -1.f;
  }
  for (const auto& e : m_events)
    if (e->time > lastTime && e->time <= time) events->push_back(e.get());
}

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines)
    : m_name(std::move(name)), m_timelines(std::move(timelines)) {
  for (const auto& t : m_timelines) m_duration = std::max(m_duration, t->duration());
}

void Animation::apply(Skeleton& skeleton, float lastTime, float time, bool loop, EventSink* events,
                      float alpha) const {
  if (loop && m_duration > 0.f) {
    time = std::fmod(time, m_duration);
    if (lastTime > 0.f) lastTime = std::fmod(lastTime, m_duration);
  }
  for (const auto& t : m_timelines) t->apply(skeleton, lastTime, time, events, alpha);
}

}  // namespace engine::spine

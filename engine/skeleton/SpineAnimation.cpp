/*
 * Turns keyed animation data into bone and slot poses. Animation::apply wraps the times and passes
 * them to each timeline in turn; a curve timeline finds the keys around the time, shapes the
 * fraction with the earlier key's curve and blends the result into the skeleton. Attachments
 * switch instead of blending, and events go to the caller's sink without touching the pose. Keys
 * of curve and attachment timelines must be added in time order, because they are found by binary
 * search.
 */
#include "engine/skeleton/SpineAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SpineSkeleton.h"

namespace engine::spine {
namespace {

// Angle in (-180, 180].
float wrapDegrees(float d) {
  // fmod leaves a value strictly between -360 and 360, so one turn added or taken off is enough:
  // 350 becomes -10 and -180 becomes 180.
  d = std::fmod(d, 360.f);
  if (d > 180.f) d -= 360.f;
  else if (d <= -180.f) d += 360.f;
  return d;
}

float cubic(float p1, float p2, float t) {
  float u = 1.f - t;
  return 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t;
}

// Index of the last time <= t, or -1 when t lies before the first.
int keyAt(const std::vector<float>& times, float t) {
  // With times 0, 1 and 2, t = 1 gives index 1 and t = -0.5 gives -1. Of keys sharing a time, the
  // last one wins.
  auto it = std::upper_bound(times.begin(), times.end(), t);
  return static_cast<int>(it - times.begin()) - 1;
}

float blended(float current, float setup, float target, float alpha, MixBlend blend) {
  // Setup ignores the current value, so repeated frames do not build up: setup 10, target 20 and
  // alpha 0.25 give 12.5 whatever the pose held.
  if (blend == MixBlend::Setup) return setup + (target - setup) * alpha;
  return current + (target - current) * alpha;
}

}  // namespace

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
  Curve c;
  c.kind = Kind::Bezier;
  for (int i = 0; i < kSamples; ++i) {
    // t runs from 0.1 to 0.9; apply() supplies both ends itself.
    float t = static_cast<float>(i + 1) / (kSamples + 1);
    c.samples[2 * i] = cubic(cx1, cx2, t);
    c.samples[2 * i + 1] = cubic(cy1, cy2, t);
  }
  return c;
}

float Curve::apply(float fraction) const {
  fraction = std::clamp(fraction, 0.f, 1.f);
  switch (kind) {
    case Kind::Linear: return fraction;
    case Kind::Stepped: return 0.f;
    case Kind::Bezier: break;
  }
  // Linear between the samples, from (0, 0) before the first to (1, 1) after the last.
  float x0 = 0.f, y0 = 0.f;
  for (int i = 0; i <= kSamples; ++i) {
    float x1 = i < kSamples ? samples[2 * i] : 1.f;
    float y1 = i < kSamples ? samples[2 * i + 1] : 1.f;
    // Samples sharing one x would divide by zero, so the later y is taken.
    if (fraction <= x1) return x1 > x0 ? y0 + (y1 - y0) * (fraction - x0) / (x1 - x0) : y1;
    x0 = x1;
    y0 = y1;
  }
  return 1.f;
}

void CurveTimeline::addKey(float time, const float* values, const Curve& curve) {
  // The three arrays stay in step: the values of key i start at i * m_stride.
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
    // From 170 to -170 the raw difference is -340, which wraps to 20, so the bone passes through
    // 180 instead of turning back through 0.
    float delta = to[k] - from[k];
    if (m_wrapDegrees) delta = wrapDegrees(delta);
    out[k] = from[k] + delta * p;
  }
  return true;
}

bool CurveTimeline::target(float time, MixBlend blend, const float* setup, float* out) const {
  if (sample(time, out)) return true;
  if (blend == MixBlend::Replace) return false;
  std::copy(setup, setup + m_stride, out);
  return true;
}

void RotateTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float alpha, MixBlend blend) const {
  const float none = 0.f;
  float angle;  // keyed relative to the setup rotation
  if (!target(time, blend, &none, &angle)) return;
  Bone& bone = skeleton.bones()[static_cast<size_t>(m_bone)];
  // Setup computes the angle afresh; the other modes start from a pose that may be turns away, so
  // 350 heading for 10 moves by +20, not -340.
  if (blend == MixBlend::Setup) {
    bone.local.rotation = bone.setup.rotation + angle * alpha;
    return;
  }
  // From the current pose the short way round.
  bone.local.rotation += wrapDegrees(bone.setup.rotation + angle - bone.local.rotation) * alpha;
}

int BoneVectorTimeline::property() const {
  PropertyKind kind = m_kind == Kind::Translate ? PropertyKind::Translate
                      : m_kind == Kind::Scale   ? PropertyKind::Scale
                                                : PropertyKind::Shear;
  return propertyId(kind, m_bone);
}

void BoneVectorTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float alpha,
                               MixBlend blend) const {
  // The key value that changes nothing: a factor of 1 for scale, an offset of 0 for the others.
  const float identity[2] = {m_kind == Kind::Scale ? 1.f : 0.f, m_kind == Kind::Scale ? 1.f : 0.f};
  float v[2];
  if (!target(time, blend, identity, v)) return;
  Bone& bone = skeleton.bones()[static_cast<size_t>(m_bone)];
  float *px, *py, sx, sy, tx, ty;
  switch (m_kind) {
    case Kind::Translate:
      px = &bone.local.x; py = &bone.local.y;
      sx = bone.setup.x; sy = bone.setup.y;
      tx = sx + v[0]; ty = sy + v[1];
      break;
    case Kind::Scale:
      px = &bone.local.scaleX; py = &bone.local.scaleY;
      sx = bone.setup.scaleX; sy = bone.setup.scaleY;
      tx = sx * v[0]; ty = sy * v[1];
      break;
    case Kind::Shear:
    default:
      px = &bone.local.shearX; py = &bone.local.shearY;
      sx = bone.setup.shearX; sy = bone.setup.shearY;
      tx = sx + v[0]; ty = sy + v[1];
      break;
  }
  *px = blended(*px, sx, tx, alpha, blend);
  *py = blended(*py, sy, ty, alpha, blend);
}

void ColorTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float alpha, MixBlend blend) const {
  Slot& slot = skeleton.slots()[static_cast<size_t>(m_slot)];
  // Colour keys are absolute, unlike bone keys, so the setup colour itself stands in before the
  // first key.
  const Color4F& s = slot.data().color;
  const float setup[4] = {s.r, s.g, s.b, s.a};
  float v[4];
  if (!target(time, blend, setup, v)) return;
  Color4F& c = slot.color;
  c.r = blended(c.r, s.r, v[0], alpha, blend);
  c.g = blended(c.g, s.g, v[1], alpha, blend);
  c.b = blended(c.b, s.b, v[2], alpha, blend);
  c.a = blended(c.a, s.a, v[3], alpha, blend);
}

void AttachmentTimeline::addKey(float time, const RegionAttachment* attachment) {
  m_times.push_back(time);
  m_attachments.push_back(attachment);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float, float time, EventSink*, float alpha,
                               MixBlend blend) const {
  Slot& slot = skeleton.slots()[static_cast<size_t>(m_slot)];
  int i = keyAt(m_times, time);
  // Under Setup, an entry faded to nothing still restores the setup attachment, so what it showed
  // does not linger.
  if (alpha <= 0.f) {
    if (blend == MixBlend::Setup) slot.attachment = slot.data().attachment;
    return;
  }
  if (i >= 0) slot.attachment = m_attachments[static_cast<size_t>(i)];
  else if (blend != MixBlend::Replace) slot.attachment = slot.data().attachment;
}

// Defined here because the header only forward-declares Event, and unique_ptr needs the full type
// to delete it.
EventTimeline::EventTimeline() = default;
EventTimeline::~EventTimeline() = default;

// Each event has its own allocation, so pointers handed to a sink survive growth of the vector.
void EventTimeline::addEvent(const Event& event) { m_events.push_back(std::make_unique<Event>(event)); }

float EventTimeline::duration() const { return m_events.empty() ? 0.f : m_events.back()->time; }

void EventTimeline::apply(Skeleton&, float lastTime, float time, EventSink* events, float, MixBlend) const {
  if (!events) return;
  // In a 2 second loop going from 1.8 to 0.3, keys after 1.8 fire first; the reset to -1 then lets
  // a key at 0 fire too.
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
  // The longest timeline sets the duration. Event timelines count towards it, but their -1 stays
  // out of the list that keys() searches.
  for (const auto& t : m_timelines) {
    m_duration = std::max(m_duration, t->duration());
    if (t->property() >= 0) m_properties.push_back(t->property());
  }
  std::sort(m_properties.begin(), m_properties.end());
}

bool Animation::keys(int property) const {
  return std::binary_search(m_properties.begin(), m_properties.end(), property);
}

float Animation::localTime(float time, bool loop) const {
  // Testing time > 0 keeps a lastTime of -1 intact, so events at 0 fire on the first application.
  // In a 2 second loop, 5 becomes 1 and 4 becomes 0.
  return loop && m_duration > 0.f && time > 0.f ? std::fmod(time, m_duration) : time;
}

void Animation::apply(Skeleton& skeleton, float lastTime, float time, bool loop, EventSink* events, float alpha,
                      MixBlend blend) const {
  // A step from 1.9 to 2.1 in a 2 second loop arrives as 1.9 and 0.1, which is how EventTimeline
  // notices the wrap.
  time = localTime(time, loop);
  lastTime = localTime(lastTime, loop);
  for (const auto& t : m_timelines) t->apply(skeleton, lastTime, time, events, alpha, blend);
}

}  // namespace engine::spine

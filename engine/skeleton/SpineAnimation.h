#pragma once
// Spine animations: a set of timelines, each keyed at times in seconds and
// interpolated between keys by the curve of the earlier key (linear, stepped
// or a cubic bezier from (0,0) to (1,1) through two control points).

#include <memory>
#include <string>
#include <vector>

namespace engine::spine {

class Skeleton;
struct Event;
struct RegionAttachment;

struct Curve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0.f, cy1 = 0.f, cx2 = 1.f, cy2 = 1.f;

  // Progress in [0, 1] between two keys for the fraction of time in [0, 1].
  float apply(float fraction) const;
};

// Receives the events that an animation fires while it is applied. The
// animation state keeps one and reuses it every frame.
using EventSink = std::vector<const Event*>;

class Timeline {
 public:
  virtual ~Timeline() = default;
  // Poses the skeleton for `time`; `lastTime` is the time of the previous
  // application (events between the two fire). alpha < 1 blends the result
  // with the current pose.
  virtual void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha) const = 0;
  virtual float duration() const = 0;
};

// Keys at times, `stride` values each, with the curve leading to the next key.
class CurveTimeline : public Timeline {
 public:
  explicit CurveTimeline(int stride) : m_stride(stride) {}
  void addKey(float time, const float* values, const Curve& curve);
  float duration() const override { return m_times.empty() ? 0.f : m_times.back(); }
  size_t keyCount() const { return m_times.size(); }

 protected:
  // Interpolated values at `time` into out[0..stride); false before the first key.
  bool sample(float time, float* out) const;
  // For angles: the difference between keys is taken the short way round.
  bool m_wrapDegrees = false;

 private:
  int m_stride;
  std::vector<float> m_times;
  std::vector<float> m_values;
  std::vector<Curve> m_curves;
};

class RotateTimeline : public CurveTimeline {
 public:
  explicit RotateTimeline(int bone) : CurveTimeline(1), m_bone(bone) { m_wrapDegrees = true; }
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha) const override;

 private:
  int m_bone;
};

// Translate, scale and shear share their shape: two values per key added to
// (translate, shear) or multiplied with (scale) the bone's setup values.
class BoneVectorTimeline : public CurveTimeline {
 public:
  enum class Kind { Translate, Scale, Shear };
  BoneVectorTimeline(Kind kind, int bone) : CurveTimeline(2), m_kind(kind), m_bone(bone) {}
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha) const override;

 private:
  Kind m_kind;
  int m_bone;
};

class ColorTimeline : public CurveTimeline {
 public:
  explicit ColorTimeline(int slot) : CurveTimeline(4), m_slot(slot) {}
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha) const override;

 private:
  int m_slot;
};

class AttachmentTimeline : public Timeline {
 public:
  explicit AttachmentTimeline(int slot) : m_slot(slot) {}
  // A null attachment hides the slot from that key on.
  void addKey(float time, const RegionAttachment* attachment);
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha) const override;
  float duration() const override { return m_times.empty() ? 0.f : m_times.back(); }

 private:
  int m_slot;
  std::vector<float> m_times;
  std::vector<const RegionAttachment*> m_attachments;
};

class EventTimeline : public Timeline {
 public:
  EventTimeline();
  ~EventTimeline() override;
  // Keys must come in time order.
  void addEvent(const Event& event);
  // Fires the events with lastTime < key time <= time; when lastTime > time
  // (the animation looped) those after lastTime, then those from the start.
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha) const override;
  float duration() const override;

 private:
  std::vector<std::unique_ptr<Event>> m_events;
};

class Animation {
 public:
  Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines);
  const std::string& name() const { return m_name; }
  float duration() const { return m_duration; }
  // Poses the skeleton at `time` (wrapped into the duration when looping).
  void apply(Skeleton& skeleton, float lastTime, float time, bool loop, EventSink* events, float alpha) const;

 private:
  std::string m_name;
  std::vector<std::unique_ptr<Timeline>> m_timelines;
  float m_duration = 0.f;
};

}  // namespace engine::spine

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
  // A bezier is evaluated as the editor shows it: sampled at ten equal steps
  // of its parameter and read linearly between the samples. These are the
  // nine inner samples, x then y.
  static constexpr int kSamples = 9;
  float samples[2 * kSamples] = {};

  // A bezier through the control points (cx1, cy1) and (cx2, cy2).
  static Curve bezier(float cx1, float cy1, float cx2, float cy2);
  // Progress in [0, 1] between two keys for the fraction of time in [0, 1].
  float apply(float fraction) const;
};

// How a timeline's value is combined with the pose it finds.
enum class MixBlend {
  Setup,    // from the setup value: setup + (keyed - setup) x alpha; before the first key, the setup value
  First,    // from the current value; before the first key, towards the setup value
  Replace,  // from the current value; before the first key, the pose is left alone
};

// Receives the events that an animation fires while it is applied. The
// animation state keeps one and reuses it every frame.
using EventSink = std::vector<const Event*>;

class Timeline {
 public:
  virtual ~Timeline() = default;
  // Poses the skeleton for `time`; `lastTime` is the time of the previous
  // application (events between the two fire). alpha < 1 blends the keyed
  // value into the pose as `blend` says.
  virtual void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha,
                     MixBlend blend) const = 0;
  virtual float duration() const = 0;
  // The bone or slot property the timeline keys (kind and index), or -1 for
  // timelines that key none (events).
  virtual int property() const { return -1; }
};

// Property ids: one per kind of property and bone or slot.
enum class PropertyKind { Rotate = 1, Translate, Scale, Shear, Color, Attachment };
inline int propertyId(PropertyKind kind, int index) { return static_cast<int>(kind) << 24 | index; }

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
  // The keyed values at `time` into out[0..stride), or `setup` before the
  // first key; false when the pose is to be left alone (before the first key
  // with MixBlend::Replace).
  bool target(float time, MixBlend blend, const float* setup, float* out) const;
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
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha,
             MixBlend blend) const override;
  int property() const override { return propertyId(PropertyKind::Rotate, m_bone); }

 private:
  int m_bone;
};

// Translate, scale and shear share their shape: two values per key added to
// (translate, shear) or multiplied with (scale) the bone's setup values.
class BoneVectorTimeline : public CurveTimeline {
 public:
  enum class Kind { Translate, Scale, Shear };
  BoneVectorTimeline(Kind kind, int bone) : CurveTimeline(2), m_kind(kind), m_bone(bone) {}
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha,
             MixBlend blend) const override;
  int property() const override;

 private:
  Kind m_kind;
  int m_bone;
};

class ColorTimeline : public CurveTimeline {
 public:
  explicit ColorTimeline(int slot) : CurveTimeline(4), m_slot(slot) {}
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha,
             MixBlend blend) const override;
  int property() const override { return propertyId(PropertyKind::Color, m_slot); }

 private:
  int m_slot;
};

class AttachmentTimeline : public Timeline {
 public:
  explicit AttachmentTimeline(int slot) : m_slot(slot) {}
  // A null attachment hides the slot from that key on.
  void addKey(float time, const RegionAttachment* attachment);
  // An attachment does not blend: with alpha > 0 the keyed one shows (the
  // setup one before the first key); with MixBlend::Setup and alpha 0 the
  // setup one; otherwise the slot is left alone.
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha,
             MixBlend blend) const override;
  float duration() const override { return m_times.empty() ? 0.f : m_times.back(); }
  int property() const override { return propertyId(PropertyKind::Attachment, m_slot); }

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
  void apply(Skeleton& skeleton, float lastTime, float time, EventSink* events, float alpha,
             MixBlend blend) const override;
  float duration() const override;

 private:
  std::vector<std::unique_ptr<Event>> m_events;
};

class Animation {
 public:
  Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines);
  const std::string& name() const { return m_name; }
  float duration() const { return m_duration; }
  const std::vector<std::unique_ptr<Timeline>>& timelines() const { return m_timelines; }
  // Whether a timeline of this animation keys the property.
  bool keys(int property) const;
  // `time` wrapped into the duration when looping.
  float localTime(float time, bool loop) const;
  // Poses the skeleton at `time` with every timeline blended alike.
  void apply(Skeleton& skeleton, float lastTime, float time, bool loop, EventSink* events, float alpha,
             MixBlend blend) const;

 private:
  std::string m_name;
  std::vector<std::unique_ptr<Timeline>> m_timelines;
  std::vector<int> m_properties;  // sorted
  float m_duration = 0.f;
};

}  // namespace engine::spine

/*
 * Builds a SkeletonData from skeleton JSON and an atlas that is already loaded. loadSkeletonData
 * fetches both files and passes them to readSkeletonJson, which runs a Reader inside readGuarded.
 * The Reader works through the sections in order of dependence, replacing names with indices or
 * pointers into the data read so far, and calls refuse on a name it cannot resolve. Content that
 * is not drawn is counted on the way and reported in one log line after a successful read. When
 * the read fails, the partly filled data is discarded.
 */
#include "engine/skeleton/SpineJson.h"

#include <cmath>

#include "engine/base/Angles.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/JsonFields.h"

namespace engine::spine {
namespace {

using namespace engine::jsonfields;

// Accepts both letter cases. There is no return after refuse, so this function relies on refuse
// not coming back to its caller.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  refuse("bad colour digit");
}

// "rrggbbaa" or "rrggbb".
Color4F colour(const std::string& hex) {
  if (hex.size() != 8 && hex.size() != 6) refuse("bad colour \"" + hex + "\"");
  // Starting from 1 leaves alpha opaque when only six digits are given: "ff8000" becomes 1, 0.502,
  // 0, 1.
  float c[4] = {1.f, 1.f, 1.f, 1.f};
  for (size_t i = 0; i < hex.size() / 2; ++i)
    c[i] = static_cast<float>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1])) / 255.f;
  return {c[0], c[1], c[2], c[3]};
}

// Gives the easing from this key towards the next. A key with no "curve", or a null one, gets the
// same default Curve as "linear"; an unknown name is refused.
Curve curve(const Json& key) {
  Curve c;
  auto it = key.find("curve");
  if (it == key.end() || it->is_null()) return c;
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    if (s == "stepped") c.kind = Curve::Kind::Stepped;
    else if (s != "linear") refuse("unknown curve \"" + s + "\"");
    return c;
  }
  float p[4];
  if (it->is_array()) {
    if (it->size() != 4) refuse("a bezier curve needs four numbers");
    for (size_t i = 0; i < 4; ++i) {
      if (!(*it)[i].is_number()) refuse("a bezier curve needs four numbers");
      p[i] = clamped((*it)[i]);
    }
  } else if (it->is_number()) {  // the later form: curve, c2, c3, c4
    // In this form the number under "curve" is the first control value and the others are separate
    // fields that may be left out. {"curve": 0.25, "c3": 0.75} gives 0.25, 0, 0.75, 1.
    p[0] = clamped(*it);
    p[1] = number(key, "c2", 0.f);
    p[2] = number(key, "c3", 1.f);
    p[3] = number(key, "c4", 1.f);
  } else {
    refuse("bad curve");
  }
  // The first and third numbers are the control points' positions in time; holding them to 0..1
  // keeps the curve from running backwards in time. The second and fourth are not limited, so a
  // curve may overshoot its end values.
  return Curve::bezier(std::fmin(std::fmax(p[0], 0.f), 1.f), p[1], std::fmin(std::fmax(p[2], 0.f), 1.f), p[3]);
}

// An unknown mode is refused and not read as normal, since the bone and its children would
// otherwise be posed wrongly without notice.
TransformMode transformMode(const std::string& name) {
  if (name == "normal") return TransformMode::Normal;
  if (name == "onlyTranslation") return TransformMode::OnlyTranslation;
  if (name == "noRotationOrReflection") return TransformMode::NoRotationOrReflection;
  if (name == "noScale") return TransformMode::NoScale;
  if (name == "noScaleOrReflection") return TransformMode::NoScaleOrReflection;
  refuse("unknown bone transform \"" + name + "\"");
}

// Kinds of content the runtime reads past without drawing or applying them.
bool isMesh(const std::string& type) {
  return type == "mesh" || type == "linkedmesh" || type == "skinnedmesh" || type == "weightedmesh" ||
         type == "weightedlinkedmesh";
}

// Fills the SkeletonData it is given and keeps no copy of it, so the data must outlive the Reader.
// One Reader serves one file: the record of skipped content builds up during read and is meant to
// be fetched with notDrawn afterwards.
class Reader {
 public:
  Reader(SkeletonData& data, float scale) : m_data(data), m_scale(scale) {}

  // What the file holds that is not drawn, e.g. "mesh attachments (2), IK constraints (1), skins \"red\"";
  // empty when everything is.
  std::string notDrawn() const {
    std::string out;
    for (const auto& [what, count] : m_skipped) {
      if (!out.empty()) out += ", ";
      out += what + " (" + std::to_string(count) + ")";
    }
    if (!m_otherSkins.empty()) out += (out.empty() ? "skins " : ", skins ") + m_otherSkins;
    return out;
  }

  // The order of the sections matters. Slots look up bones, skins look up slots, setup attachments
  // need the skin's attachments, and animations look up bones, slots, attachments and events.
  // Moving a section ahead of one it depends on would refuse valid files or leave lookups without
  // a result.
  void read(const Json& root) {
    object(root, "the skeleton file");
    if (auto it = root.find("skeleton"); it != root.end()) {
      m_data.width = number(object(*it, "\"skeleton\""), "width", 0.f) * m_scale;
      m_data.height = number(*it, "height", 0.f) * m_scale;
    }
    if (auto it = root.find("bones"); it != root.end()) readBones(array(*it, "\"bones\""));
    if (auto it = root.find("slots"); it != root.end()) readSlots(array(*it, "\"slots\""));
    if (auto it = root.find("skins"); it != root.end()) readSkins(*it);
    for (const char* kind : {"ik", "transform", "path"}) {
      auto it = root.find(kind);
      // Constraints are counted for the log and not applied; an empty list is not worth reporting.
      if (it != root.end() && it->is_array() && !it->empty())
        skip(kind == std::string("ik") ? "IK constraints" : std::string(kind) + " constraints", it->size());
    }
    resolveSetupAttachments(root);
    if (auto it = root.find("events"); it != root.end()) readEvents(object(*it, "\"events\""));
    if (auto it = root.find("animations"); it != root.end()) {
      for (const auto& [name, anim] : object(*it, "\"animations\"").items()) readAnimation(name, anim);
    }
  }

 private:
  void readBones(const Json& bones) {
    for (const Json& j : bones) {
      object(j, "a bone");
      BoneData b;
      b.name = name(j, "a bone");
      // Later sections find bones by name alone, so a second bone of the same name could not be
      // told from the first.
      if (m_data.findBone(b.name) >= 0) refuse("bone \"" + b.name + "\" appears twice");
      std::string parent = text(j, "parent");
      if (!parent.empty()) {
        // The search covers only the bones already read, so a parent must stand before its
        // children in the file. This gives parent indices smaller than the child's own, which the
        // Skeleton constructor and its world transform pass depend on.
        b.parent = m_data.findBone(parent);
        if (b.parent < 0) refuse("bone \"" + b.name + "\" names an unknown parent");
      }
      // Lengths and positions take the load scale; angles, scale factors and shears have no unit
      // of length and stay as written. With a scale of 0.5, x 40 becomes 20 and rotation 40 stays
      // 40.
      b.length = number(j, "length", 0.f) * m_scale;
      b.x = number(j, "x", 0.f) * m_scale;
      b.y = number(j, "y", 0.f) * m_scale;
      b.rotation = number(j, "rotation", 0.f);
      b.scaleX = number(j, "scaleX", 1.f);
      b.scaleY = number(j, "scaleY", 1.f);
      b.shearX = number(j, "shearX", 0.f);
      b.shearY = number(j, "shearY", 0.f);
      b.transform = transformMode(text(j, "transform", "normal"));
      m_data.bones.push_back(std::move(b));
    }
  }

  void readSlots(const Json& slots) {
    for (const Json& j : slots) {
      object(j, "a slot");
      SlotData s;
      s.name = name(j, "a slot");
      if (m_data.findSlot(s.name) >= 0) refuse("slot \"" + s.name + "\" appears twice");
      s.bone = m_data.findBone(text(j, "bone"));
      if (s.bone < 0) refuse("slot \"" + s.name + "\" names an unknown bone");
      s.color = colour(text(j, "color", "ffffffff"));
      std::string blend = text(j, "blend", "normal");
      if (blend == "additive") s.blend = BlendMode::Additive;
      else if (blend == "multiply") s.blend = BlendMode::Multiply;
      else if (blend == "screen") s.blend = BlendMode::Screen;
      else if (blend != "normal") refuse("slot \"" + s.name + "\" has an unknown blend");
      m_data.slots.push_back(std::move(s));
    }
  }

  // The default skin only: {"default": {...}} or [{"name": "default", "attachments": {...}}].
  void readSkins(const Json& skins) {
    // Points into the parsed JSON and stays null when there is no default skin, or when an array
    // entry for it has no "attachments"; the skeleton then loads without attachments.
    const Json* def = nullptr;
    if (skins.is_object()) {
      for (const auto& [skinName, skin] : skins.items()) {
        if (skinName == "default") def = &skin;
        else otherSkin(skinName);
      }
    } else if (skins.is_array()) {
      for (const Json& s : skins) {
        std::string skinName = object(s, "a skin").value("name", std::string());
        if (skinName == "default") {
          if (s.contains("attachments")) def = &s["attachments"];
        } else {
          otherSkin(skinName);
        }
      }
    } else {
      refuse("\"skins\" is neither an object nor an array");
    }
    if (!def) return;
    for (const auto& [slotName, entries] : object(*def, "the default skin").items()) {
      int slot = m_data.findSlot(slotName);
      if (slot < 0) refuse("the skin names an unknown slot \"" + slotName + "\"");
      for (const auto& [name, j] : object(entries, "a skin slot").items()) {
        object(j, "an attachment");
        std::string type = text(j, "type", "region");
        // Skipped kinds are counted before the region test below, so they appear in the log
        // although nothing is built for them.
        if (isMesh(type)) skip("mesh attachments");
        else if (type == "path" || type == "clipping") skip(type + " attachments");
        if (type != "region") continue;  // bounding boxes and points are never drawn
        m_data.attachments.push_back(regionAttachment(slot, name, j));
      }
    }
  }

  RegionAttachment regionAttachment(int slot, const std::string& name, const Json& j) {
    RegionAttachment a;
    a.name = name;
    a.slot = slot;
    // The region is looked up by "path", then by "name", then by the key in the skin. The
    // attachment itself keeps the key as its name: an entry "hand" with path "left/hand" is found
    // as "hand" but draws the region "left/hand".
    std::string path = text(j, "path", text(j, "name", name));
    a.region = m_data.atlas->findRegion(path);
    if (!a.region) refuse("the atlas has no region \"" + path + "\"");
    a.x = number(j, "x", 0.f) * m_scale;
    a.y = number(j, "y", 0.f) * m_scale;
    a.rotation = number(j, "rotation", 0.f);
    a.scaleX = number(j, "scaleX", 1.f);
    a.scaleY = number(j, "scaleY", 1.f);
    // When the file gives no size, the region's size before stripping is used. The load scale
    // applies in both cases.
    a.width = number(j, "width", static_cast<float>(a.region->originalWidth)) * m_scale;
    a.height = number(j, "height", static_cast<float>(a.region->originalHeight)) * m_scale;
    a.color = colour(text(j, "color", "ffffffff"));
    // Has to come last, as it reads the region, position, rotation, scale and size set above.
    placeCorners(a);
    return a;
  }

  // Works out once the four corners relative to the bone, and their texture coordinates, in the
  // order bottom left, top left, top right, bottom right. Both arrays must keep this order or the
  // picture would be twisted.
  static void placeCorners(RegionAttachment& a) {
    const AtlasRegion& r = *a.region;
    // Falls back to 1 so that a region of no width or height does not cause a division by zero.
    float ow = r.originalWidth > 0 ? static_cast<float>(r.originalWidth) : 1.f;
    float oh = r.originalHeight > 0 ? static_cast<float>(r.originalHeight) : 1.f;
    float rsx = a.width / ow * a.scaleX;
    float rsy = a.height / oh * a.scaleY;
    // The attachment is centred on its origin at full size, then moved in by the stripped margin
    // so that only the packed part is covered. For an original 100 by 100 drawn at that size,
    // stripped to 60 by 80 with offsets 10 and 5, x runs from -40 to 20 and y from -45 to 35.
    float x1 = -a.width / 2.f * a.scaleX + r.offsetX * rsx;
    float y1 = -a.height / 2.f * a.scaleY + r.offsetY * rsy;
    float x2 = x1 + static_cast<float>(r.width) * rsx;
    float y2 = y1 + static_cast<float>(r.height) * rsy;
    float rad = degreesToRadians(a.rotation);
    float c = std::cos(rad), s = std::sin(rad);
    const float corners[8] = {x1, y1, x1, y2, x2, y2, x2, y1};
    for (int i = 0; i < 4; ++i) {
      float x = corners[2 * i], y = corners[2 * i + 1];
      a.offsets[2 * i] = x * c - y * s + a.x;
      a.offsets[2 * i + 1] = x * s + y * c + a.y;
    }
    const float plain[8] = {r.u, r.v2, r.u, r.v, r.u2, r.v, r.u2, r.v2};
    // For a region stored turned, the picture's upward direction runs along u in the page: the
    // bottom left corner takes (u2, v2) and the top left (u, v2). In the plain case those two
    // corners share u and differ in v.
    const float turned[8] = {r.u2, r.v2, r.u, r.v2, r.u, r.v, r.u2, r.v};
    std::copy(r.rotate ? turned : plain, (r.rotate ? turned : plain) + 8, a.uvs);
  }

  void resolveSetupAttachments(const Json& root) {
    auto it = root.find("slots");
    if (it == root.end()) return;
    // Index i serves both lists because readSlots adds exactly one slot for each JSON entry or
    // refuses the file. This is a separate pass since slots are read before the attachments exist.
    for (size_t i = 0; i < m_data.slots.size(); ++i) {
      std::string name = text((*it)[i], "attachment");
      if (!name.empty()) m_data.slots[i].attachment = m_data.findAttachment(static_cast<int>(i), name);
    }
  }

  void readEvents(const Json& events) {
    for (const auto& [name, j] : events.items()) {
      object(j, "an event");
      auto e = std::make_unique<EventData>();
      e->name = name;
      // These values are the defaults for animation keys that fire the event without giving their
      // own.
      e->intValue = integer(j, "int", 0);
      e->floatValue = number(j, "float", 0.f);
      e->stringValue = text(j, "string");
      m_data.events.push_back(std::move(e));
    }
  }

  // Keys of a timeline in time order; each yields its time.
  template <typename Fn>
  void eachKey(const Json& keys, Fn&& fn) {
    float last = 0.f;
    for (const Json& k : array(keys, "a timeline")) {
      object(k, "a key");
      float t = number(k, "time", 0.f);
      // Equal times pass, so two keys may share a moment; only a step back or a negative time is
      // refused. A key without "time" counts as 0 and is therefore accepted only while no later
      // time has come before it.
      if (t < last || t < 0.f) refuse("timeline keys are out of order");
      last = t;
      fn(t, k);
    }
  }

  void readAnimation(const std::string& name, const Json& j) {
    object(j, "an animation");
    // Collected locally and moved into the Animation at the end, which then owns them.
    std::vector<std::unique_ptr<Timeline>> timelines;
    if (auto it = j.find("bones"); it != j.end()) {
      for (const auto& [boneName, kinds] : object(*it, "animation bones").items()) {
        int bone = m_data.findBone(boneName);
        if (bone < 0) refuse("animation \"" + name + "\" names an unknown bone");
        for (const auto& [kind, keys] : object(kinds, "a bone's timelines").items())
          if (auto t = boneTimeline(kind, bone, keys)) timelines.push_back(std::move(t));
      }
    }
    if (auto it = j.find("slots"); it != j.end()) {
      for (const auto& [slotName, kinds] : object(*it, "animation slots").items()) {
        int slot = m_data.findSlot(slotName);
        if (slot < 0) refuse("animation \"" + name + "\" names an unknown slot");
        for (const auto& [kind, keys] : object(kinds, "a slot's timelines").items())
          if (auto t = slotTimeline(kind, slot, keys)) timelines.push_back(std::move(t));
      }
    }
    for (const char* kind : {"deform", "ffd"})  // skin, slot, attachment: one timeline each
      if (auto it = j.find(kind); it != j.end() && it->is_object())
        for (const Json& skin : *it)
          if (skin.is_object())
            for (const Json& slot : skin) skip("deform timelines", slot.is_object() ? slot.size() : 1);
    for (const char* kind : {"drawOrder", "draworder"})
      if (j.contains(kind)) skip("draw order timelines");
    if (auto it = j.find("events"); it != j.end()) {
      auto events = std::make_unique<EventTimeline>();
      eachKey(*it, [&](float t, const Json& k) {
        const EventData* data = m_data.findEvent(text(k, "name"));
        if (!data) refuse("animation \"" + name + "\" fires an unknown event");
        Event e;
        e.data = data;
        e.time = t;
        // A value missing from the key comes from the event's definition: if the event has int 3,
        // a key without "int" fires with 3.
        e.intValue = integer(k, "int", data->intValue);
        e.floatValue = number(k, "float", data->floatValue);
        e.stringValue = text(k, "string", data->stringValue);
        events->addEvent(e);
      });
      timelines.push_back(std::move(events));
    }
    m_data.animations.push_back(std::make_unique<Animation>(name, std::move(timelines)));
  }

  // Returns null for a kind it does not know, and readAnimation then adds no timeline for it.
  std::unique_ptr<Timeline> boneTimeline(const std::string& kind, int bone, const Json& keys) {
    if (kind == "rotate") {
      auto t = std::make_unique<RotateTimeline>(bone);
      eachKey(keys, [&](float time, const Json& k) {
        // The angle may be stored under "angle" or "value"; "angle" wins when both are present.
        float v = number(k, "angle", number(k, "value", 0.f));
        t->addKey(time, &v, curve(k));
      });
      return t;
    }
    BoneVectorTimeline::Kind vk;
    // The fallback stands in for a missing x or y, and the factor converts lengths. Only translate
    // keys take the load scale, and only scale keys fall back to 1, as 0 would flatten the bone.
    float fallback = 0.f, scale = 1.f;
    if (kind == "translate") {
      vk = BoneVectorTimeline::Kind::Translate;
      scale = m_scale;
    } else if (kind == "scale") {
      vk = BoneVectorTimeline::Kind::Scale;
      fallback = 1.f;
    } else if (kind == "shear") {
      vk = BoneVectorTimeline::Kind::Shear;
    } else {
      return nullptr;
    }
    auto t = std::make_unique<BoneVectorTimeline>(vk, bone);
    eachKey(keys, [&](float time, const Json& k) {
      float v[2] = {number(k, "x", fallback) * scale, number(k, "y", fallback) * scale};
      t->addKey(time, v, curve(k));
    });
    return t;
  }

  std::unique_ptr<Timeline> slotTimeline(const std::string& kind, int slot, const Json& keys) {
    if (kind == "color") {
      auto t = std::make_unique<ColorTimeline>(slot);
      eachKey(keys, [&](float time, const Json& k) {
        Color4F c = colour(text(k, "color", "ffffffff"));
        float v[4] = {c.r, c.g, c.b, c.a};
        t->addKey(time, v, curve(k));
      });
      return t;
    }
    if (kind == "attachment") {
      auto t = std::make_unique<AttachmentTimeline>(slot);
      eachKey(keys, [&](float time, const Json& k) {
        std::string n = text(k, "name");
        // A key without a name stores null, meaning that the slot shows nothing from that time on.
        // Names are looked up within this slot.
        t->addKey(time, n.empty() ? nullptr : m_data.findAttachment(slot, n));
      });
      return t;
    }
    return nullptr;
  }

  // Adds to an existing entry or appends a new one, so each kind appears once in the log with its
  // total.
  void skip(const std::string& what, size_t count = 1) {
    for (auto& [w, n] : m_skipped)
      if (w == what) {
        n += count;
        return;
      }
    m_skipped.emplace_back(what, count);
  }

  void otherSkin(const std::string& skinName) {
    if (!m_otherSkins.empty()) m_otherSkins += ", ";
    m_otherSkins += "\"" + skinName + "\"";
  }

  SkeletonData& m_data;
  float m_scale;
  std::vector<std::pair<std::string, size_t>> m_skipped;  // in the order first met
  std::string m_otherSkins;
};

}  // namespace

std::unique_ptr<SkeletonData> readSkeletonJson(const std::string& json, std::unique_ptr<Atlas> atlas, float scale,
                                               const std::string& source) {
  if (!atlas) {
    engine::log("ENGINE", "skeleton refused: no atlas");
    return nullptr;
  }
  auto data = std::make_unique<SkeletonData>();
  // The data must own the atlas before reading begins: the Reader looks regions up through it, and
  // attachments keep pointers to those regions, so the two have to live equally long.
  data->atlas = std::move(atlas);
  std::string notDrawn;
  bool ok = readGuarded(json, "skeleton", [&](const Json& root) {
    Reader reader(*data, scale);
    reader.read(root);
    // Copied out here because the Reader ends with this callback. If reading is refused, this line
    // is not reached.
    notDrawn = reader.notDrawn();
  });
  if (!ok) return nullptr;
  if (!notDrawn.empty()) engine::log("ENGINE", "%s holds what is not drawn: %s", source.c_str(), notDrawn.c_str());
  return data;
}

std::unique_ptr<SkeletonData> loadSkeletonData(const std::string& jsonFile, const std::string& atlasFile, float scale) {
  // The atlas comes first because the skeleton cannot be read without it; if it fails, the JSON
  // file is not opened.
  auto atlas = Atlas::load(atlasFile);
  if (!atlas) return nullptr;
  auto json = FileUtils::instance().getStringFromFile(jsonFile);
  if (!json) {
    engine::log("ENGINE", "skeleton \"%s\" cannot be read", jsonFile.c_str());
    return nullptr;
  }
  auto data = readSkeletonJson(*json, std::move(atlas), scale, "skeleton \"" + jsonFile + "\"");
  if (!data) engine::log("ENGINE", "skeleton \"%s\" not loaded", jsonFile.c_str());
  return data;
}

}  // namespace engine::spine

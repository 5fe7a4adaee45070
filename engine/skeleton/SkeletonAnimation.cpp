/*
 * A scene node that plays and draws a skeletal animation. The skeleton data comes from a cache
 * shared by all nodes made from the same files and scale, while each node owns its skeleton pose
 * and animation state. While the node is entered, update advances the state, writes it into the
 * skeleton and recomputes the bones' world transforms; draw then turns the visible slots into
 * quads for the batch.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <map>
#include <tuple>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SpineJson.h"

namespace engine {
namespace {

using DataKey = std::tuple<std::string, std::string, float>;

// Skeletons are kept by the files they were read from, so a name that later
// resolves elsewhere (other search paths, another content folder) is read anew.
std::shared_ptr<const spine::SkeletonData> sharedData(const std::string& json, const std::string& atlas, float scale) {
  static std::map<DataKey, std::shared_ptr<const spine::SkeletonData>> cache;
  const FileUtils& files = FileUtils::instance();
  // A file that cannot be resolved is keyed by its plain name. The scale is part of the key, so
  // the same files at scales 1 and 0.5 give two entries.
  DataKey key{files.fullPathForFilename(json).value_or(json), files.fullPathForFilename(atlas).value_or(atlas), scale};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::shared_ptr<const spine::SkeletonData> data = spine::loadSkeletonData(json, atlas, scale);
  // A failed load is not remembered, so the next request tries the files again.
  if (data) cache.emplace(key, data);
  return data;
}

// The factors expect a source colour already multiplied by its alpha, as draw supplies it. With
// opaque 0.5 over 0.5, Multiply gives 0.25 and Screen 0.75; a fully transparent source leaves the
// target unchanged in each mode.
BlendFunc premultipliedBlend(spine::BlendMode mode) {
  switch (mode) {
    case spine::BlendMode::Additive: return {blend::ONE, blend::ONE};
    case spine::BlendMode::Multiply: return {blend::DST_COLOR, blend::ONE_MINUS_SRC_ALPHA};
    case spine::BlendMode::Screen: return {blend::ONE, blend::ONE_MINUS_SRC_COLOR};
    case spine::BlendMode::Normal: break;
  }
  return BlendFunc::alphaPremultiplied();
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                     float scale) {
  auto data = sharedData(jsonFile, atlasFile, scale);
  if (!data) return nullptr;
  return engine::createWith<SkeletonAnimation>([&](SkeletonAnimation& node) { return node.initWithData(std::move(data)); });
}

bool SkeletonAnimation::initWithData(std::shared_ptr<const spine::SkeletonData> data) {
  if (!Node::init()) return false;
  // Stored first: the skeleton and the state are built from the object it owns, and this shared
  // pointer keeps that object alive for the node.
  m_data = std::move(data);
  m_skeleton = std::make_unique<spine::Skeleton>(*m_data);
  m_state = std::make_unique<spine::AnimationState>(*m_data);
  for (const spine::AtlasPage& page : m_data->atlas->pages()) {
    Texture2D* t = TextureCache::instance().addImage(page.path);
    // Each page adds exactly one entry, with the placeholder standing in for a picture that failed
    // to load, because draw indexes m_pages by the region's page number.
    m_pages.emplace_back(t ? t : TextureCache::instance().getPlaceholder());
  }
  setContentSize(Size(m_data->width, m_data->height));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // Places the bones in world space, so a draw before the first update already has valid
  // transforms.
  m_skeleton->updateWorldTransform();
  return true;
}

spine::TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  return m_state->setAnimation(track, name, loop);
}

spine::TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
  return m_state->addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::setToSetupPose() { m_skeleton->setToSetupPose(); }
void SkeletonAnimation::setBonesToSetupPose() { m_skeleton->setBonesToSetupPose(); }
void SkeletonAnimation::setSlotsToSetupPose() { m_skeleton->setSlotsToSetupPose(); }

const spine::Animation* SkeletonAnimation::findAnimation(const std::string& name) const {
  return m_data->findAnimation(name);
}

spine::Bone* SkeletonAnimation::findBone(const std::string& name) const { return m_skeleton->findBone(name); }
spine::Slot* SkeletonAnimation::findSlot(const std::string& name) const { return m_skeleton->findSlot(name); }

void SkeletonAnimation::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void SkeletonAnimation::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void SkeletonAnimation::update(float dt) {
  m_state->update(dt);
  // The order matters: apply changes the pose, and draw reads world transforms, which would lag
  // behind it without the recomputation that follows.
  m_state->apply(*m_skeleton);
  m_skeleton->updateWorldTransform();
}

void SkeletonAnimation::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  m_quads.clear();
  const Color3B& tint = getDisplayedColor();
  float nodeAlpha = getDisplayedOpacity() / 255.f;
  const Color4F& sk = m_skeleton->color;
  // The draw order, not the bone order, decides which part covers which.
  for (const spine::Slot* slot : m_skeleton->drawOrder()) {
    const spine::RegionAttachment* a = slot->attachment;
    if (!a) continue;
    const spine::Bone& bone = *slot->bone();
    // A part scaled to nothing covers no pixel: drawing it would only split the batch.
    if (bone.a * bone.d - bone.b * bone.c == 0.f) continue;
    float corners[8];
    for (int i = 0; i < 4; ++i) {
      // Takes the corner from bone space to skeleton space. With a = d = 2, b = c = 0 and the bone
      // at (10, 5), the offset (3, 4) lands at (16, 13).
      float x = a->offsets[2 * i], y = a->offsets[2 * i + 1];
      corners[2 * i] = bone.a * x + bone.b * y + bone.worldX;
      corners[2 * i + 1] = bone.c * x + bone.d * y + bone.worldY;
    }
    const Color4F& sc = slot->color;
    // Node tint, skeleton, slot and attachment colours multiply together, and the alpha likewise.
    // The displayed tint is in bytes and so is divided by 255, while the other three are used as
    // they are.
    Color4B color = premultipliedBytes(tint.r / 255.f * sk.r * sc.r * a->color.r, tint.g / 255.f * sk.g * sc.g * a->color.g,
                                       tint.b / 255.f * sk.b * sc.b * a->color.b, nodeAlpha * sk.a * sc.a * a->color.a);
    m_quads.addQuad(m_pages[static_cast<size_t>(a->region->page)].get(), premultipliedBlend(slot->data().blend), corners,
                    a->uvs, color);
  }
  if (m_quads.quadCount() > 0) m_quads.submit(renderer, getGlobalZOrder(), transform);
}

}  // namespace engine

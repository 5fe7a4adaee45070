/*
 * Joins armature data, its animation and the scene graph. Creation builds one bone with its
 * textures per data entry, then the animation that poses them. Each update advances the animation
 * and then copies its poses into the bones, composing parent transforms and sorting by z; draw
 * only reads that result. Bones, poses and data entries share one index, so their order must stay
 * the same.
 */
#include "engine/skeleton/Armature.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureDataManager.h"

namespace engine {
namespace {

// Skews are clockwise radians; equal skews make a plain rotation.
AffineTransform toAffine(const armature::BoneTransform& t) {
  // With scales of 1 and both skews at a quarter turn this gives about {0, -1, 1, 0, x, y}.
  return {t.scaleX * std::cos(t.skewY), -t.scaleX * std::sin(t.skewY), t.scaleY * std::sin(t.skewX),
          t.scaleY * std::cos(t.skewX), t.x, t.y};
}

}  // namespace

Armature* Armature::create(const std::string& name) {
  return engine::createWith<Armature>([&](Armature& node) { return node.initWithName(name); });
}

bool Armature::initWithName(const std::string& name) {
  if (!Node::init()) return false;
  ArmatureDataManager* manager = ArmatureDataManager::instance();
  // Kept as a pointer, like the bone data used later, so the manager's data must outlive this
  // node.
  m_data = manager->getArmatureData(name);
  if (!m_data) {
    engine::log("ENGINE", "no loaded armature \"%s\"", name.c_str());
    return false;
  }
  const std::string& folder = manager->getFileOfArmature(name)->folder;
  for (const armature::BoneData& b : m_data->bones) {
    auto bone = std::make_unique<ArmatureBone>(b);
    for (const armature::DisplayData& d : b.displays) {
      Texture2D* t = d.name.empty() ? nullptr : TextureCache::instance().addImage(folder + d.name);
      // An unnamed or missing picture still takes a slot, which keeps m_displays parallel to the
      // data's displays; draw uses one index for both.
      bone->m_displays.emplace_back(t ? t : TextureCache::instance().getPlaceholder());
    }
    m_bones.push_back(std::move(bone));
    m_drawOrder.push_back(m_drawOrder.size());
  }
  // The constructor fills the poses from the bones' own data, so refreshBones below has something
  // to read before any movement is played.
  m_animation = std::make_unique<ArmatureAnimation>(this, *m_data, manager->getAnimationData(name));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  refreshBones();
  return true;
}

ArmatureBone* Armature::getBone(const std::string& name) const {
  int i = m_data->findBone(name);
  // Valid because m_bones was filled in the order of m_data->bones.
  return i < 0 ? nullptr : m_bones[static_cast<size_t>(i)].get();
}

ArmatureBone* Armature::getBoneAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_bones.size()) return nullptr;
  return m_bones[static_cast<size_t>(index)].get();
}

void Armature::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void Armature::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void Armature::update(float dt) {
  // Callbacks run inside this call and may start another movement; refreshing afterwards picks up
  // whatever poses result.
  m_animation->update(dt);
  refreshBones();
}

void Armature::refreshBones() {
  const auto& poses = m_animation->poses();
  for (size_t i = 0; i < m_bones.size(); ++i) {
    ArmatureBone& bone = *m_bones[i];
    const ArmatureAnimation::BonePose& p = poses[i];
    AffineTransform local = toAffine(p.transform);
    int parent = bone.m_data->parent;
    // Reads the parent's transform as computed in this same pass, so a parent has to come before
    // its children in the bone list.
    bone.m_transform = parent < 0 ? local : m_bones[static_cast<size_t>(parent)]->m_transform.concat(local);
    bone.m_displayIndex = p.displayIndex;
    bone.m_zOrder = p.zOrder;
    bone.m_color = p.color;
  }
  // Insertion sort keeps equal z in bone order and needs no memory.
  for (size_t i = 1; i < m_drawOrder.size(); ++i) {
    size_t v = m_drawOrder[i], j = i;
    // Starts from the order left by the previous call, so an unchanged order costs one comparison
    // per bone. With z values 2, 0, 1 and order 0, 1, 2 the result is 1, 2, 0.
    for (; j > 0 && m_bones[m_drawOrder[j - 1]]->m_zOrder > m_bones[v]->m_zOrder; --j) m_drawOrder[j] = m_drawOrder[j - 1];
    m_drawOrder[j] = v;
  }
}

void Armature::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  m_quads.clear();
  const Color3B& tint = getDisplayedColor();
  float nodeAlpha = getDisplayedOpacity() / 255.f;
  static const float uvs[8] = {0.f, 1.f, 0.f, 0.f, 1.f, 0.f, 1.f, 1.f};
  for (size_t index : m_drawOrder) {
    const ArmatureBone& bone = *m_bones[index];
    int d = bone.m_displayIndex;
    // An index outside the displays, such as a negative one, hides this bone only; its children
    // are still posed and drawn.
    if (d < 0 || static_cast<size_t>(d) >= bone.m_displays.size()) continue;
    Texture2D* texture = bone.m_displays[static_cast<size_t>(d)].get();
    // The display's skin places the picture relative to its bone.
    AffineTransform t = bone.m_transform.concat(toAffine(bone.m_data->displays[static_cast<size_t>(d)].skin));
    float hw = texture->getPixelsWide() * 0.5f, hh = texture->getPixelsHigh() * 0.5f;
    // Corners run bottom left, top left, top right, bottom right, matching uvs, where v is 1 at
    // the bottom because texture rows run downwards.
    const Vec2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    float corners[8];
    for (int i = 0; i < 4; ++i) {
      Vec2 p = t.apply(local[i]);
      corners[2 * i] = p.x;
      corners[2 * i + 1] = p.y;
    }
    const Color4B& c = bone.m_color;
    // Node tint and bone colour multiply as fractions: 128 and 255 give about 0.5. The colour is
    // premultiplied to suit the blend function below.
    Color4B color = premultipliedBytes(tint.r / 255.f * c.r / 255.f, tint.g / 255.f * c.g / 255.f,
                                       tint.b / 255.f * c.b / 255.f, nodeAlpha * c.a / 255.f);
    m_quads.addQuad(texture, BlendFunc::alphaPremultiplied(), corners, uvs, color);
  }
  // Corners are still in the armature's space; the node's transform is handed over once for the
  // whole batch.
  if (m_quads.quadCount() > 0) m_quads.submit(renderer, getGlobalZOrder(), transform);
}

}  // namespace engine

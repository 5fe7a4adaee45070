/*
 * Builds a dragon from a chain of segments, hangs horn, limbs, glows and a rider on them, and
 * moves the chain as a damped rope. Segment 0 has no picture and is pinned to the head position;
 * each later one is pulled towards the segment before it. Construction creates the segments first
 * and the limbs after, and the awake and fade methods then work on the sprites kept from that
 * step. The node, glow and frame lists share one index, and null entries mark what is absent.
 */
#include "game/battle/objects/DragonHero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Angles.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/Actor_dragon.h"
#include "game/battle/objects/BattleSprites.h"
#include "game/battle/objects/CCollideOBB.h"
#include "game/battle/objects/DragonNode.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr size_t kHead = 1;
constexpr size_t kTail = 20;
constexpr float kLayoutSpacing = 17.f;
constexpr float kAttachBehind = 4.f;
constexpr float kRopeLength = 25.f;
constexpr float kSpring = 1800.f;
// The spring is stiff, so one step is kept short; a long one could make the chain overshoot and
// swing out of control.
constexpr float kLongestStep = 0.016f;

const char* suffixOf(DragonType type) {
  switch (type) {
    case DRAGON_THUNDER: return "_t.png";
    case DRAGON_ICE: return "_i.png";
    case DRAGON_DARK: return "_d.png";
    default: return "_f.png";
  }
}

// Where a kind's horn and limbs sit: a segment (0 for none) and the offset on it.
struct PartPlace {
  size_t segment;
  Vec2 position;
};
struct KindParts {
  PartPlace horn, handR, handL, legR, legL;
};
// Indexed directly by DragonType, so the rows must stay in the order of the enum's values.
const KindParts kKindParts[4] = {
    {{1, {-20, 15}}, {4, {-12, -3}}, {6, {14, -3}}, {10, {-20, 0}}, {11, {8, -2}}},  // fire
    {{0, {0, 0}}, {4, {-24, 4}}, {6, {0, 4}}, {10, {-30, 4}}, {11, {4, 1}}},        // thunder
    {{1, {-16, 17}}, {4, {-18, 2}}, {6, {4, 0}}, {11, {-26, -3}}, {12, {4, -6}}},    // ice
    {{1, {-26, 20}}, {4, {-27, 5}}, {6, {-4, 5}}, {11, {-33, 5}}, {12, {2, 5}}},     // dark
};

// Blinks forever: gone in 0.2 s, back in 0.2 s, held 0.2 s.
engine::Action* glowBlink() {
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::FadeTo::create(0.2f, 0), engine::FadeIn::create(0.2f), engine::DelayTime::create(0.2f)}));
}

// Breathes forever between opacity 150 and 255.
engine::Action* frameBreath() {
  return engine::RepeatForever::create(
      engine::Sequence::create({engine::FadeTo::create(0.3f, 150), engine::FadeTo::create(0.3f, 255)}));
}

void showWith(Sprite* sprite, engine::Action* action) {
  if (!sprite) return;
  // Old actions are stopped first, so that repeated calls do not stack several blinks on one
  // sprite.
  sprite->stopAllActions();
  sprite->setVisible(true);
  sprite->runAction(action);
}

void hideStill(Sprite* sprite) {
  if (!sprite) return;
  sprite->stopAllActions();
  sprite->setVisible(false);
}

void fadeSprite(Sprite* sprite, engine::Action* fade) {
  if (sprite) sprite->runAction(fade);
}

}  // namespace

DragonHero::DragonHero(DragonType type, uint16_t count, bool flag)
    : m_type(type), m_count(count), m_glows(count, nullptr), m_awakeFrames(count, nullptr) {
  createDragonByType(type, flag);
}

DragonHero::~DragonHero() {
  for (DragonNode* node : m_nodes) {
    // Balances the retain made when the segment was created.
    if (node) node->release();
  }
}

void DragonHero::placeBoxes(const std::vector<CCollideOBB*>& boxes, const engine::Vec2& origin) const {
  for (CCollideOBB* box : boxes) {
    // A box's index names the segment it follows. Boxes with a negative index, or whose segment is
    // absent, are left as they are.
    const DragonNode* segment = box->getIndex() >= 0 ? GetDragonNode(size_t(box->getIndex())) : nullptr;
    if (segment) box->update(origin, segment->getNodeToWorldAffineTransform());
  }
}

void DragonHero::createDragonByType(DragonType type, bool) {
  const char* suffix = suffixOf(type);
  m_nodes.reserve(m_count);
  for (size_t i = 0; i < m_count; ++i) {
    std::string picture, glow, frame;
    if (i == kHead) {
      picture = "head", glow = "headhola", frame = "holaframe";
    } else if (i == kTail) {
      picture = "tail", glow = "tailhola", frame = "holaframe";
    } else if (i > 0) {
      // For a fire dragon, segment 5 gets "body5_f.png" and "bodyhola_5_f.png". Index 0 matches no
      // branch, so its names stay empty and it gets neither glow nor frame.
      picture = "body" + std::to_string(i), glow = "bodyhola_" + std::to_string(i), frame = "holaframe";
    }
    DragonNode* node = DragonNode::create(picture.empty() ? picture : picture + suffix, false);
    // A null node is stored too, so that list positions keep matching segment numbers.
    m_nodes.push_back(node);
    if (!node) continue;
    node->retain();
    if (!glow.empty()) {
      m_glows[i] = frameSprite(glow + suffix);
      node->addChild(m_glows[i], 1);
      m_glows[i]->setVisible(false);
    }
    if (!frame.empty()) {
      m_awakeFrames[i] = frameSprite(frame + suffix);
      m_awakeFrames[i]->setBlendFunc(engine::BlendFunc::additive());
      m_awakeFrames[i]->setVisible(false);
      node->addChild(m_awakeFrames[i], -1);
    }
  }
  // Must follow the loop, because the parts are attached to segments that have to exist by then.
  _addLimbs(suffix);
}

void DragonHero::_addLimbs(const char* suffix) {
  // Keeps a type outside the table from indexing past its ends.
  if (m_type < DRAGON_FIRE || m_type > DRAGON_DARK) return;
  const KindParts& parts = kKindParts[m_type];
  m_corner = _addPart(parts.horn.segment, "corner", suffix, parts.horn.position, 2);
  m_cornerHole = _addPart(parts.horn.segment, "cornerhole", suffix, parts.horn.position, 3);
  // The right limbs have positive z-orders and lie in front of their segment, the left ones
  // negative and lie behind it. Each glow twin sits one above its limb.
  m_handR = _addPart(parts.handR.segment, "hand_r", suffix, parts.handR.position, 1);
  m_handHolaR = _addPart(parts.handR.segment, "handhola_r", suffix, parts.handR.position, 2);
  m_handL = _addPart(parts.handL.segment, "hand_l", suffix, parts.handL.position, -2);
  m_handHolaL = _addPart(parts.handL.segment, "handhola_l", suffix, parts.handL.position, -1);
  m_legR = _addPart(parts.legR.segment, "leg_r", suffix, parts.legR.position, 1);
  m_legHolaR = _addPart(parts.legR.segment, "leghola_r", suffix, parts.legR.position, 2);
  m_legL = _addPart(parts.legL.segment, "leg_l", suffix, parts.legL.position, -2);
  m_legHolaL = _addPart(parts.legL.segment, "leghola_l", suffix, parts.legL.position, -1);
  for (Sprite* twin : {m_cornerHole, m_handHolaR, m_handHolaL, m_legHolaR, m_legHolaL}) {
    if (twin) twin->setVisible(false);
  }
}

Sprite* DragonHero::_addPart(size_t segment, const char* name, const char* suffix, const Vec2& position,
                             int zOrder) {
  // Segment 0 means that the kind lacks the part, as with the thunder dragon's horn; its pointer
  // stays null, and later code checks for that.
  DragonNode* node = segment > 0 ? GetDragonNode(segment) : nullptr;
  if (!node) return nullptr;
  Sprite* part = frameSprite(std::string(name) + suffix);
  part->setPosition(position);
  node->addChild(part, zOrder);
  return part;
}

void DragonHero::SetDragonPostion(const Vec2& p) {
  m_headPosition = p;
  m_headVelocity = Vec2();
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    DragonNode* node = m_nodes[i];
    if (!node) continue;
    node->start();
    if (i == 0) {
      node->m_position = p;
      continue;
    }
    const DragonNode* before = m_nodes[i - 1];
    // Lays the chain out straight to the left: a head position of x 400 puts segments 1 and 2 at
    // 383 and 366.
    node->m_position = (before ? before->m_position : p) + Vec2(-kLayoutSpacing, 0.f);
    node->setPosition(node->m_position);
  }
}

void DragonHero::Update(float dt) {
  // A frame of 0.05 s therefore advances the chain by only 0.016 s; the chain slows down on long
  // frames.
  dt = std::min(dt, kLongestStep);
  // The first pass gathers the forces and limits the distances from front to back, so each segment
  // is limited against one already corrected. Movement waits for the second pass.
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    DragonNode* node = m_nodes[i];
    if (!node) continue;
    node->start();
    if (i == 0) {
      node->m_position = m_headPosition;
      node->m_velocity = m_headVelocity;
      continue;
    }
    const DragonNode* p = m_nodes[i - 1];
    if (!p) continue;
    const float a = engine::degreesToRadians(p->getRotation());
    // The pull aims 4 points behind the centre of the segment before. The sine is added because
    // node rotation runs clockwise while y points up.
    const Vec2 attach(p->m_position.x - kAttachBehind * std::cos(a), p->m_position.y + kAttachBehind * std::sin(a));
    Vec2 d = attach - node->m_position;
    float length = d.length();
    const Vec2 toBefore = p->m_position - node->m_position;
    const float theta = std::atan2(toBefore.y, toBefore.x);
    // With the one before at (100, 0), unrotated, and this one at (60, 0), the attach point is
    // (96, 0) and the length 36. The segment is moved to (75, 0), and the pull becomes (25, 0)
    // times the spring.
    if (length >= kRopeLength) {
      const Vec2 rope = Vec2(std::cos(theta), std::sin(theta)) * kRopeLength;
      node->m_position = p->m_position - rope;
      d = rope;
      length = kRopeLength;
    }
    if (length != 0.f) node->applyForce(d * kSpring);
    // The leftward push grows with the slack: a length of 15 and a drag of 10 give 10 times the
    // mass, and a taut rope gives none.
    node->applyForce(Vec2(-(kRopeLength - length) * m_drag / 10.f * node->m_mass, 0.f));
  }
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    DragonNode* node = m_nodes[i];
    if (!node) continue;
    node->simulate(dt);
    const DragonNode* p = i > 0 ? m_nodes[i - 1] : nullptr;
    if (!p) continue;
    const Vec2 toBefore = p->m_position - node->m_position;
    // Turns the segment towards the one before, which has already moved in this pass. The angle is
    // negated for clockwise rotation: a neighbour straight above gives -90.
    node->setRotation(engine::radiansToDegrees(-std::atan2(toBefore.y, toBefore.x)));
  }
}

void DragonHero::startAwake() {
  for (size_t i = 0; i < m_count; ++i) {
    showWith(m_glows[i], glowBlink());
    showWith(m_awakeFrames[i], frameBreath());
  }
  for (Sprite* twin : {m_cornerHole, m_handHolaR, m_handHolaL, m_legHolaR, m_legHolaL}) showWith(twin, glowBlink());
  // The rider and the weak sprite exist only after addActor, so both are checked.
  if (m_rider) m_rider->setSuper(true);
  if (m_weak) m_weak->setVisible(false);
}

void DragonHero::stopAwake() {
  for (size_t i = 0; i < m_count; ++i) {
    hideStill(m_glows[i]);
    hideStill(m_awakeFrames[i]);
  }
  for (Sprite* twin : {m_cornerHole, m_handHolaR, m_handHolaL, m_legHolaR, m_legHolaL}) hideStill(twin);
  if (m_rider) m_rider->setSuper(false);
  if (m_weak) m_weak->setVisible(true);
}

void DragonHero::fadeOut(float t) {
  // Starts at 1, because segment 0 has no picture to fade.
  for (size_t i = 1; i < m_nodes.size(); ++i) {
    if (m_nodes[i]) m_nodes[i]->fadeOut(t);
  }
  // Each part gets an action of its own, since a running action drives a single target.
  for (Sprite* part : {m_handR, m_handL, m_legR, m_legL, m_corner, m_weak}) fadeSprite(part, engine::FadeOut::create(t));
}

void DragonHero::fadeIn(float t) {
  for (size_t i = 1; i < m_nodes.size(); ++i) {
    if (m_nodes[i]) m_nodes[i]->fadeIn(t);
  }
  for (Sprite* part : {m_handR, m_handL, m_legR, m_legL, m_corner, m_weak}) fadeSprite(part, engine::FadeIn::create(t));
}

void DragonHero::addActor(int actorId) {
  DragonNode* head = GetDragonNode(kHead);
  // Once a rider is seated, further calls change nothing.
  if (!head || m_rider) return;
  m_rider = Actor_dragon::create(actorId);
  if (m_rider) {
    // The offsets are in the head's space, so the rider and the weak sprite follow its movement
    // and rotation.
    m_rider->setPosition(-18.f, 22.f);
    head->addChild(m_rider);
  }
  m_weak = frameSprite("weak1.png");
  m_weak->setScale(1.2f);
  engine::Animation* blink = engine::Animation::create();
  for (const char* frame : {"weak1.png", "weak2.png", "weak3.png", "weak4.png"}) blink->addSpriteFrameWithName(frame);
  blink->setDelayPerUnit(0.05f);
  blink->setRestoreOriginalFrame(true);
  // The loop is started only if at least one frame was found; otherwise the sprite keeps its still
  // picture.
  if (!blink->getFrames().empty()) m_weak->runAction(engine::RepeatForever::create(engine::Animate::create(blink)));
  m_weak->setPosition(-19.f, 17.f);
  head->addChild(m_weak, 3);
}

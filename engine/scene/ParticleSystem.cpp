/*
 * Turns a particle dictionary into emitter settings, then spawns, moves, kills and draws particles
 * from them. Creation runs initWithDictionary, which also builds the index list for the largest
 * particle count; entering the scene schedules update. Each update first emits, then ages and
 * moves what is in m_particles, and draw turns the survivors into quads for one command. Positions
 * are kept relative to the emitter, with its origin at birth stored beside them, so drawing
 * depends on emitterOrigin and the position type.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Angles.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Plist.h"

namespace engine {

namespace {
const char* const kChannels[4] = {"Red", "Green", "Blue", "Alpha"};

float num(const ValueMap& d, const std::string& key) { return valueFor(d, key).asFloat(); }
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto dict = readPlistDictionary(plistFile);
  if (!dict) {
    log("RENDER", "particle file %s is missing or malformed", plistFile.c_str());
    return nullptr;
  }
  // The last slash stays in the directory, because the texture name is simply appended:
  // "fx/fire.plist" gives "fx/".
  auto slash = plistFile.rfind('/');
  return createWithDictionary(*dict, slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& definition, const std::string& textureDir) {
  return engine::createWith<ParticleSystem>([&](ParticleSystem& p) { return p.initWithDictionary(definition, textureDir); });
}

bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& textureDir) {
  if (!init()) return false;
  int maxParticles = valueFor(d, "maxParticles").asInt();
  if (maxParticles <= 0) {
    log("RENDER", "particle definition without particles (maxParticles %d)", maxParticles);
    return false;
  }
  // The cap keeps the vertex indices within 16 bits: the last particle, 16382, uses vertices 65528
  // to 65531.
  if (maxParticles > kMaxParticles) {
    log("RENDER", "particle definition asks for %d particles; %d are kept", maxParticles, kMaxParticles);
    maxParticles = kMaxParticles;
  }
  // With a fixed seed each new emitter draws the same random sequence, so the order of the vary
  // calls in emit is part of how an effect looks. resetSystem does not seed again.
  m_random.seed(1);
  m_totalParticles = maxParticles;
  m_particles.reserve(static_cast<size_t>(maxParticles));
  m_vertices.reserve(static_cast<size_t>(maxParticles) * 4);
  m_indices.reserve(static_cast<size_t>(maxParticles) * 6);
  // The indices stay as built here, since slot i owns vertices 4i to 4i + 3; draw passes just the
  // first six per living particle.
  for (int i = 0; i < maxParticles; ++i)
    for (uint16_t k : kQuadIndices) m_indices.push_back(static_cast<uint16_t>(i * 4 + k));

  m_mode = valueFor(d, "emitterType").asInt() == 1 ? Mode::RADIUS : Mode::GRAVITY;
  m_duration = num(d, "duration");
  m_life = {num(d, "particleLifespan"), num(d, "particleLifespanVariance")};
  m_angle = {num(d, "angle"), num(d, "angleVariance")};
  m_startSize = {num(d, "startParticleSize"), num(d, "startParticleSizeVariance")};
  m_endSize = {num(d, "finishParticleSize"), num(d, "finishParticleSizeVariance")};
  // An end size of exactly -1 means that a particle keeps its own start size, variance included.
  m_endSizeEqualsStart = m_endSize.value == -1.f;
  m_startSpin = {num(d, "rotationStart"), num(d, "rotationStartVariance")};
  m_endSpin = {num(d, "rotationEnd"), num(d, "rotationEndVariance")};
  for (int c = 0; c < 4; ++c) {
    m_startColor[c] = {num(d, std::string("startColor") + kChannels[c]),
                       num(d, std::string("startColorVariance") + kChannels[c])};
    m_endColor[c] = {num(d, std::string("finishColor") + kChannels[c]),
                     num(d, std::string("finishColorVariance") + kChannels[c])};
  }
  m_positionVariance = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
  setPosition(Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony")));
  m_gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
  m_speed = {num(d, "speed"), num(d, "speedVariance")};
  m_radialAccel = {num(d, "radialAcceleration"), num(d, "radialAccelVariance")};
  m_tangentialAccel = {num(d, "tangentialAcceleration"), num(d, "tangentialAccelVariance")};
  m_startRadius = {num(d, "maxRadius"), num(d, "maxRadiusVariance")};
  m_endRadius = {num(d, "minRadius"), num(d, "minRadiusVariance")};
  m_endRadiusEqualsStart = m_endRadius.value == -1.f;
  m_rotatePerSecond = {num(d, "rotatePerSecond"), num(d, "rotatePerSecondVariance")};
  // Enough to keep the system full at the mean lifetime: 100 particles living 2 seconds give 50
  // per second. A lifetime of zero or less gives rate 0, at which update emits nothing.
  m_emissionRate = m_life.value > 0.f ? static_cast<float>(maxParticles) / m_life.value : 0.f;

  const Value& src = valueFor(d, "blendFuncSource");
  const Value& dst = valueFor(d, "blendFuncDestination");
  if (!src.isNull() && !dst.isNull())
    m_blendFunc = {static_cast<uint32_t>(src.asInt()), static_cast<uint32_t>(dst.asInt())};
  // Textures hold premultiplied colours: the plain alpha blend becomes its premultiplied form.
  if (m_blendFunc == BlendFunc::alphaNonPremultiplied()) m_blendFunc = BlendFunc::alphaPremultiplied();

  std::string textureFile = valueFor(d, "textureFileName").asString();
  m_texture = textureFile.empty() ? nullptr : TextureCache::instance().addImage(textureDir + textureFile);
  if (!m_texture) {
    log("RENDER", "particle picture %s%s is missing; the placeholder stands in", textureDir.c_str(),
        textureFile.c_str());
    m_texture = TextureCache::instance().getPlaceholder();
  }
  return true;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::setBlendAdditive(bool additive) {
  m_blendFunc = additive ? BlendFunc::additive() : BlendFunc::alphaPremultiplied();
}

void ParticleSystem::stopSystem() {
  m_active = false;
  m_elapsed = m_duration;
  m_emitCounter = 0.f;
}

void ParticleSystem::resetSystem() {
  m_active = true;
  m_elapsed = 0.f;
  m_emitCounter = 0.f;
  m_particles.clear();
}

// Stretches a random double over -1 to 1 and scales it by the variance: value 10, variance 2 and a
// draw of 0.75 give 11.
float ParticleSystem::vary(const Range& r) {
  return r.value + r.variance * static_cast<float>(m_random.nextDouble() * 2.0 - 1.0);
}

// The emitter's place in the space where emitted particles should stay put: the world for FREE,
// the parent for RELATIVE. For GROUPED it is zero, as those particles move with the node and need
// no correction.
Vec2 ParticleSystem::emitterOrigin() const {
  switch (m_positionType) {
    case PositionType::FREE: return convertToWorldSpace(Vec2());
    case PositionType::RELATIVE: return getPosition();
    case PositionType::GROUPED: break;
  }
  return Vec2();
}

void ParticleSystem::emit() {
  Particle p;
  // The floor keeps the divisions by timeToLive below finite when the variance takes a lifetime to
  // zero or under.
  p.timeToLive = std::max(0.001f, vary(m_life));
  p.pos = Vec2(m_positionVariance.x * static_cast<float>(m_random.nextDouble() * 2.0 - 1.0),
               m_positionVariance.y * static_cast<float>(m_random.nextDouble() * 2.0 - 1.0));
  float start[4], end[4];
  for (int c = 0; c < 4; ++c) {
    start[c] = std::clamp(vary(m_startColor[c]), 0.f, 1.f);
    end[c] = std::clamp(vary(m_endColor[c]), 0.f, 1.f);
  }
  p.color = Color4F(start[0], start[1], start[2], start[3]);
  p.deltaColor = Color4F((end[0] - start[0]) / p.timeToLive, (end[1] - start[1]) / p.timeToLive,
                         (end[2] - start[2]) / p.timeToLive, (end[3] - start[3]) / p.timeToLive);
  p.size = std::max(0.f, vary(m_startSize));
  float endSize = m_endSizeEqualsStart ? p.size : std::max(0.f, vary(m_endSize));
  p.deltaSize = (endSize - p.size) / p.timeToLive;
  p.rotation = vary(m_startSpin);
  p.deltaRotation = (vary(m_endSpin) - p.rotation) / p.timeToLive;
  p.startPos = emitterOrigin();
  float a = degreesToRadians(vary(m_angle));
  if (m_mode == Mode::GRAVITY) {
    p.dir = Vec2(std::cos(a), std::sin(a)) * vary(m_speed);
    p.radialAccel = vary(m_radialAccel);
    p.tangentialAccel = vary(m_tangentialAccel);
  } else {
    p.radius = vary(m_startRadius);
    p.deltaRadius = m_endRadiusEqualsStart ? 0.f : (vary(m_endRadius) - p.radius) / p.timeToLive;
    p.angle = a;
    // Converted here, so the field holds radians per second, the unit update adds to the angle.
    p.degreesPerSecond = degreesToRadians(vary(m_rotatePerSecond));
  }
  m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
  if (m_active && m_emissionRate > 0.f) {
    float rate = 1.f / m_emissionRate;
    // Time is saved up only while there is room, so a full system builds no backlog to release in
    // a burst when particles die. At 50 per second, a step of 0.05 from a counter of 0 emits three
    // particles and carries -0.01 over.
    if (m_particles.size() < static_cast<size_t>(m_totalParticles)) m_emitCounter += dt;
    while (m_particles.size() < static_cast<size_t>(m_totalParticles) && m_emitCounter > 0.f) {
      emit();
      m_emitCounter -= rate;
    }
    m_elapsed += dt;
    if (m_duration != DURATION_INFINITY && m_duration < m_elapsed) stopSystem();
  }
  for (size_t i = 0; i < m_particles.size();) {
    Particle& p = m_particles[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0.f) {
      // The last particle fills the gap and i stays put, so the moved one is still aged in this
      // update. Removal is cheap this way, but the particles' order is not kept.
      p = m_particles.back();
      m_particles.pop_back();
      continue;
    }
    if (m_mode == Mode::GRAVITY) {
      // The position is relative to the emitter, so its direction points outwards; a quarter turn
      // counterclockwise gives the tangent.
      Vec2 radial = p.pos.getNormalized();
      Vec2 tangential(-radial.y, radial.x);
      Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_gravity;
      p.dir += accel * dt;
      p.pos += p.dir * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      // The position is computed afresh from angle and radius, so the random offset set in emit
      // does not last in this mode. Both signs are negative: angle 0 with radius 10 lies at (-10,
      // 0).
      p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }
  // This stays the last statement, because removal may release the final reference to this node.
  if (!m_active && m_particles.empty() && m_autoRemove && getParent()) removeFromParentAndCleanup(true);
}

Vec2 ParticleSystem::getParticlePosition(size_t i) const {
  if (i >= m_particles.size()) return Vec2();
  const Particle& p = m_particles[i];
  if (m_positionType == PositionType::GROUPED) return p.pos;
  // Takes off the emitter's movement since birth. A particle born at x 100 that has travelled 5 is
  // at -25 in node space once the emitter stands at 130, which is still 105 in the world.
  return p.pos - (emitterOrigin() - p.startPos);
}

void ParticleSystem::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  if (m_particles.empty() || !m_texture) return;
  m_vertices.resize(m_particles.size() * 4);
  float opacity = getDisplayedOpacity() / 255.f;
  const Vec2 origin = emitterOrigin();
  for (size_t i = 0; i < m_particles.size(); ++i) {
    const Particle& p = m_particles[i];
    Vec2 c = m_positionType == PositionType::GROUPED ? p.pos : p.pos - (origin - p.startPos);
    float a = std::clamp(p.color.a * opacity, 0.f, 1.f);
    // Colours are multiplied by alpha to suit the premultiplied blend: full red at alpha 0.5
    // becomes 127.
    auto byte = [a](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * a * 255.f); };
    Color4B color(byte(p.color.r), byte(p.color.g), byte(p.color.b), static_cast<uint8_t>(a * 255.f));
    float h = p.size * 0.5f;
    float r = degreesToRadians(-p.rotation);  // degrees clockwise
    float cs = std::cos(r), sn = std::sin(r);
    const Vec2 corners[4] = {{-h, -h}, {h, -h}, {-h, h}, {h, h}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int k = 0; k < 4; ++k) {
      V3F_C4B_T2F& v = m_vertices[i * 4 + k];
      v.x = c.x + corners[k].x * cs - corners[k].y * sn;
      v.y = c.y + corners[k].x * sn + corners[k].y * cs;
      v.z = 0.f;
      v.color = color;
      v.u = uv[k][0];
      v.v = uv[k][1];
    }
  }
  m_command.init(getGlobalZOrder(), m_texture.get(), nullptr, m_blendFunc, m_vertices.data(),
                 static_cast<uint32_t>(m_vertices.size()), m_indices.data(),
                 static_cast<uint32_t>(m_particles.size() * 6), transform);
  renderer->addCommand(&m_command);
}

}  // namespace engine

/*
 * Builds one fixed scene in which sprites, shape drawing, clipping, text and particles each have
 * their own spot, so a part of the engine that fails to draw leaves a visible gap. The solid
 * textures are made in memory and the particle settings are filled in by code, which leaves the
 * spark image as the one file named here. runHost starts this scene when it gets no application
 * delegate.
 */
#include "host/desktop/EngineCheckScene.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace host {

namespace {

engine::Sprite* square(uint8_t r, uint8_t g, uint8_t b, float size, float x, float y) {
  auto* s = engine::Sprite::createWithTexture(engine::Texture2D::createSolid(static_cast<int>(size),
                                                                             static_cast<int>(size), r, g, b, 255,
                                                                             "check square"));
  s->setPosition(x, y);
  return s;
}

engine::ValueMap sparks() {
  using engine::Value;
  engine::ValueMap d;
  auto set = [&](const char* k, double v) { d[k] = Value(v); };
  d["maxParticles"] = Value(60);
  set("duration", -1);
  set("particleLifespan", 1.5);
  set("angle", 90);
  set("angleVariance", 20);
  set("speed", 60);
  set("startParticleSize", 12);
  set("finishParticleSize", 4);
  // Start and finish colours are the same full white, so a spark does not fade or change tint over
  // its life; what changes is its size, from 12 down to 4.
  for (const char* c : {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
                        "finishColorGreen", "finishColorBlue", "finishColorAlpha"})
    set(c, 1);
  d["textureFileName"] = Value(std::string("particle/spark.png"));
  d["blendFuncSource"] = Value(0x0302);
  d["blendFuncDestination"] = Value(1);
  return d;
}

}  // namespace

engine::Scene* createEngineCheckScene() {
  auto* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(20, 24, 40, 255), 800, 480), -1);
  scene->addChild(square(255, 0, 0, 100, 150, 360));
  scene->addChild(square(0, 255, 0, 100, 400, 360));
  scene->addChild(square(0, 0, 255, 100, 650, 360));

  auto* circle = engine::DrawNode::create();
  circle->drawDot(engine::Vec2(150, 130), 60, engine::Color4F(1, 1, 1, 1));
  // The dot is the stencil and is not added to the scene itself. The yellow square reaches 100
  // units from the shared centre and the dot only 60, so a working clip shows a full yellow disc
  // and a broken one shows corners.
  auto* clip = engine::ClippingNode::create(circle);
  clip->addChild(square(255, 255, 0, 200, 150, 130));
  scene->addChild(clip);

  auto* label = engine::Label::createWithSystemFont("Dragon engine", "Marker Felt", 32);
  label->setPosition(400, 130);
  scene->addChild(label);

  auto* particles = engine::ParticleSystem::createWithDictionary(sparks(), "");
  particles->setPosition(650, 100);
  scene->addChild(particles);
  return scene;
}

}  // namespace host

/*
 * Runs two scenes at once while one takes over from the other. onEnter() turns event dispatch off
 * and starts the incoming scene, an action sequence runs for the duration, and its last step calls
 * finish(), which sets m_finished and hands the incoming scene to the director. onExit() reads
 * that flag to decide whether the incoming scene keeps running. Both subclasses hide the incoming
 * scene at first, because the base visit() draws it over the outgoing one.
 */
#include "engine/director/Transition.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene) {
    log("ENGINE", "transition: null scene refused");
    return false;
  }
  if (!Scene::init()) return false;
  // A negative or NaN duration becomes 0: -2 gives 0, 1.5 stays 1.5.
  m_duration = duration > 0.f ? duration : 0.f;
  m_inScene = scene;
  return true;
}

void TransitionScene::setOutScene(Scene* scene) {
  // Null is replaced by a new empty scene, so there is still an outgoing scene to draw and exit.
  m_outScene = scene ? scene : Scene::create();
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::instance()->getEventDispatcher()->setEnabled(false);
  if (m_outScene) m_outScene->onExitTransitionDidStart();
  // Skipped when it is already running, so that it is not entered twice.
  if (!m_inScene->isRunning()) m_inScene->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  Director::instance()->getEventDispatcher()->setEnabled(true);
  if (m_outScene && m_outScene->isRunning()) {
    m_outScene->onExit();
    m_outScene->cleanup();
  }
  if (!m_finished && m_inScene->isRunning()) {
    // Replaced before it ended: the incoming scene never arrives.
    m_inScene->onExit();
    m_inScene->cleanup();
  }
  m_outScene.reset();
}

void TransitionScene::cleanup() { Scene::cleanup(); }

void TransitionScene::hideOutShowIn() {
  if (m_outScene) m_outScene->setVisible(false);
  m_inScene->setVisible(true);
}

void TransitionScene::finish() {
  // Set before the director is called: without it onExit() would exit and clean up the very scene
  // that takes over.
  m_finished = true;
  m_inScene->setVisible(true);
  Director::instance()->replaceScene(m_inScene.get());
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (m_outScene) m_outScene->visit(renderer, parentTransform, parentFlags);
  m_inScene->visit(renderer, parentTransform, parentFlags);
  // The transition's own children (the fade layer) draw over both.
  Scene::visit(renderer, parentTransform, parentFlags);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  return engine::createWith<TransitionFade>([&](TransitionFade& t) {
    if (!t.initWithDuration(duration, scene)) return false;
    t.m_color = color;
    return true;
  });
}

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  m_inScene->setVisible(false);
  m_layer = LayerColor::create(Color4B(m_color, 0));
  addChild(m_layer.get(), 0);
  // With a duration of 1 the layer turns opaque in 0.5 s, the scenes swap behind it, and it clears
  // in the other 0.5 s.
  float half = m_duration / 2.f;
  m_layer->runAction(Sequence::create({FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                       FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

void TransitionFade::onExit() {
  TransitionScene::onExit();
  if (m_layer) {
    m_layer->removeFromParentAndCleanup(true);
    m_layer.reset();
  }
}

// Defined here, where RenderTexture and ProgressTimer are complete types for the RefPtr members;
// the header only declares them.
TransitionProgressInOut::TransitionProgressInOut() = default;
TransitionProgressInOut::~TransitionProgressInOut() = default;

TransitionProgressInOut* TransitionProgressInOut::create(float duration, Scene* scene) {
  return engine::createWith<TransitionProgressInOut>(
      [&](TransitionProgressInOut& t) { return t.initWithDuration(duration, scene); });
}

void TransitionProgressInOut::onEnter() {
  TransitionScene::onEnter();
  m_inScene->setVisible(false);
  const Size& win = Director::instance()->getWinSize();
  // Rounds to the nearest whole number: 1136.6 becomes 1137.
  const int width = static_cast<int>(win.width + 0.5f), height = static_cast<int>(win.height + 0.5f);
  m_picture = RenderTexture::create(width, height);
  if (m_picture) m_progress = ProgressTimer::create(m_picture.get());
  if (!m_progress) {
    log("ENGINE", "progress transition: no picture of the incoming scene; it comes at the end");
    // Runs on the transition itself, as there is no progress node to carry the actions; the
    // incoming scene stays hidden until finish().
    runAction(Sequence::create({DelayTime::create(m_duration), CallFunc::create([this] { finish(); })}));
    return;
  }
  m_progress->setType(ProgressTimer::Type::BAR);
  m_progress->setMidpoint(Vec2(0.5f, 0.5f));
  m_progress->setBarChangeRate(Vec2(1.f, 1.f));
  m_progress->setPercentage(0.f);
  m_progress->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
  addChild(m_progress.get());
  m_progress->runAction(
      Sequence::create({ProgressFromTo::create(m_duration, 0.f, 100.f), CallFunc::create([this] { finish(); })}));
}

void TransitionProgressInOut::onExit() {
  TransitionScene::onExit();
  if (m_progress) m_progress->removeFromParentAndCleanup(true);
  m_progress.reset();
  m_picture.reset();
}

void TransitionProgressInOut::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // The incoming scene is made visible just to be drawn into the picture, then hidden so that the
  // base visit() does not draw it whole over the outgoing one. After finish() it stays visible and
  // is drawn directly.
  if (m_picture && !m_finished) {
    // Opaque, as the screen is: what the incoming scene leaves empty shows black, not the outgoing scene.
    m_inScene->setVisible(true);
    m_picture->renderNode(m_inScene.get(), Color4F(0.f, 0.f, 0.f, 1.f));
    m_inScene->setVisible(false);
  }
  TransitionScene::visit(renderer, parentTransform, parentFlags);
}

}  // namespace engine

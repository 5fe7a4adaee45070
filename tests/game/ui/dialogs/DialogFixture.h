#pragma once
// A dialog's test bench: the front end on the built content pack with a
// screen layer to open dialogs on, and listeners behind the dialog at the
// lobby's priorities (touch -200, keyboard -1, the controller at the screen's
// scene-graph place) counting what gets past it.

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "tests/game/app/FrontEndFixture.h"

namespace front_end_test {

class DialogBench : public FrontEnd {
 protected:
  DialogBench() {
    screen = engine::Layer::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    world.run(scene);
    behindKeys = engine::EventListenerKeyboard::create();
    behindKeys->onKeyPressed = [this](engine::KeyCode, engine::Event*) { ++keysBehind; };
    behindPad = engine::EventListenerController::create();
    behindPad->onKeyDown = [this](engine::Controller*, int, engine::Event*) { ++keysBehind; };
    behindTouch = engine::EventListenerTouchOneByOne::create();
    behindTouch->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++touchesBehind, true; };
    engine::EventDispatcher* events = world.director()->getEventDispatcher();
    events->addEventListenerWithFixedPriority(behindKeys.get(), -1);
    events->addEventListenerWithSceneGraphPriority(behindPad.get(), screen);
    events->addEventListenerWithFixedPriority(behindTouch.get(), -200);
  }

  // The centre of a node's picture in the window.
  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
  }

  engine::Layer* screen = nullptr;
  engine::RefPtr<engine::EventListenerKeyboard> behindKeys;
  engine::RefPtr<engine::EventListenerController> behindPad;
  engine::RefPtr<engine::EventListenerTouchOneByOne> behindTouch;
  int keysBehind = 0, touchesBehind = 0;
};

}  // namespace front_end_test

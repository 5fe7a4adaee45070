#pragma once
// A dialog over a plain screen on the built content pack, with listeners
// behind it that count every key and touch that gets past the dialog.

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "tests/game/app/FrontEndFixture.h"

class DialogTest : public front_end_test::FrontEnd {
 protected:
  DialogTest() {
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
    events->addEventListenerWithFixedPriority(behindKeys.get(), 1);
    events->addEventListenerWithFixedPriority(behindPad.get(), 1);
    events->addEventListenerWithFixedPriority(behindTouch.get(), 1);
  }

  // Adds the dialog to the screen and steps the frame it enters in.
  template <class T>
  T* open(T* dialog, int z = 0) {
    screen->addChild(dialog, z);
    world.step();
    return dialog;
  }
  // The centre of a node in design coordinates.
  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  // A key of the keyboard or its controller twin.
  void press(bool controller, engine::KeyCode key, int button) {
    if (controller) {
      world.controllerKeyDown(button);
      world.controllerKeyUp(button);
    } else {
      world.pressKey(key);
    }
  }

  engine::Layer* screen = nullptr;
  engine::RefPtr<engine::EventListenerKeyboard> behindKeys;
  engine::RefPtr<engine::EventListenerController> behindPad;
  engine::RefPtr<engine::EventListenerTouchOneByOne> behindTouch;
  int keysBehind = 0, touchesBehind = 0;
};

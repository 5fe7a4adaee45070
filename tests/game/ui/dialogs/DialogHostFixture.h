#pragma once
// A dialog's opener for its tests: a bare screen layer on the stage, and
// listeners behind the dialog, as the screen below it would have, counting
// the keys and touches that reach them.

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/game/app/FrontEndFixture.h"

namespace front_end_test {

class DialogHost : public FrontEnd {
 protected:
  DialogHost() {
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

  engine::Layer* screen = nullptr;
  engine::RefPtr<engine::EventListenerKeyboard> behindKeys;
  engine::RefPtr<engine::EventListenerController> behindPad;
  engine::RefPtr<engine::EventListenerTouchOneByOne> behindTouch;
  int keysBehind = 0, touchesBehind = 0;
};

}  // namespace front_end_test

#pragma once
// The front end on the built content pack with a fresh profile: a headless world,
// the sound requests the screens post (no audio worker runs, so they stay
// queued and can be read), and the screen the running scene shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Scene.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/world/HeadlessWorld.h"

namespace front_end_test {

// The first node of type T in the subtree.
template <class T>
T* findIn(engine::Node* node) {
  if (!node) return nullptr;
  if (auto* found = dynamic_cast<T*>(node)) return found;
  for (engine::Node* child : node->getChildren())
    if (T* found = findIn<T>(child)) return found;
  return nullptr;
}


class FrontEnd : public ::testing::Test {
 protected:
  FrontEnd() : world(builtContentDir()) {
    CThreadAudio::resetForTests();
    loadContentPack();
  }
  ~FrontEnd() override {
    engine::Director::instance()->reset();
    resetSingletons();
    CThreadAudio::resetForTests();
  }

  CUser* user() const { return CUser::instance(); }

  // Forgets the profile, its files included, and loads the tables again.
  // Nothing that holds table records may be on the stage.
  void freshProfile() {
    resetSingletons();
    for (const auto& entry : std::filesystem::directory_iterator(world.writableDir()))
      std::filesystem::remove_all(entry.path());
    loadContentPack();
  }
  // The profile as the next start reads it from its files.
  void restartProfile() {
    resetSingletons();
    loadContentPack();
  }

  // The profile has seen this run's one-time notice and signed in today, so
  // the lobby opens no pop-up on entering.
  void noLobbyPopUps() {
    user()->setNotified();
    user()->m_signOpentimes = 1;
    user()->saveSignInfoToLocalFile();
  }

  // The only layer of the running scene as a T, or null (also while a transition runs).
  template <class T>
  T* showing() const {
    engine::Scene* scene = world.director()->getRunningScene();
    if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<T*>(scene->getChildren()[0]);
  }

  // The sound effects posted since the last call, in order.
  std::vector<std::string> takeEffects() {
    std::vector<std::string> out;
    while (CThreadAudio::m_effectqueue.size() > 0) out.push_back(CThreadAudio::m_effectqueue.front());
    return out;
  }

  testing_support::HeadlessWorld world;
};

}  // namespace front_end_test

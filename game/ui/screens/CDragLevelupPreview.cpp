// The dragon screen's live preview: a demonstration battle of the current
// dragon inside its page's window, switching to its power-up bullets for 3 s
// every 6 s. One preview at a time, and the timer belongs to it.

#include "engine/scene/Sprite.h"
#include "game/app/PreviewBattle.h"
#include "game/ui/screens/CDragLevelup.h"

using namespace engine;

namespace {
constexpr const char* kPreviewName = "CFightScene";
constexpr const char* kPowerUpTimer = "_peSchedule";
constexpr float kPowerUpLasts = 3.f;
const Vec2 kPreviewOrigin(-200, -100);
}  // namespace

bool CDragLevelup::createFightscene(Sprite* frame) {
  if (!frame) return false;
  deleteFightscene(frame);
  int tid = 1;
  for (int t = 1; t <= kPageCount; ++t)
    if (m_frames[t] == frame) tid = t;
  const CTHero* record = CTHeroManager::instance()->m_heroMap.find(static_cast<unsigned>(tid));
  if (!addPreviewBattle(record, frame->getParent(), kPreviewZ, kPreviewName, kPreviewOrigin)) return false;
  schedule([this](float dt) { _peSchedule(dt); }, kPowerUpTimer, static_cast<float>(kPowerUpSeconds));
  return true;
}

void CDragLevelup::_peSchedule(float) { previewPowerUp(kPowerUpLasts); }

void CDragLevelup::ShowFightscene(Sprite* frame) {
  if (!frame) return;
  createFightscene(frame);
  if (Node* window = frame->getParent()) {
    window->setVisible(true);
    frame->setVisible(false);
  }
}

void CDragLevelup::notShowFightscene(Sprite* frame) {
  if (!frame) return;
  frame->setVisible(false);
  if (Node* window = frame->getParent()) {
    window->setVisible(false);
    deleteFightscene(frame);
  }
}

void CDragLevelup::deleteFightscene(Sprite* frame) {
  Node* window = frame ? frame->getParent() : nullptr;
  Node* preview = window ? window->getChildByName(kPreviewName) : nullptr;
  if (!preview) return;
  unschedule(kPowerUpTimer);
  preview->removeFromParentAndCleanup(true);
}

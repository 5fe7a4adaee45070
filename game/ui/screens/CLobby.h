#pragma once
// The lobby, the hub screen: the title artwork with the riding dragon, the
// crystal count, six menu entries and the sign-in button. Entering it ends the
// guided tutorial (status 8). For now only the stage entry answers: Enter,
// controller confirm or a touch on it opens the stage map; back opens the exit
// confirmation.

#include <deque>
#include <vector>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class ClippingNode;
class Event;
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class CLobby : public CUIBaseLayer {
 public:
  static constexpr int kLogoTag = 1000;
  static constexpr int kGlintTag = 2;

  static engine::Scene* scene();

  void onEnter() override;
  void onExit() override;

  // Writes the profile's crystal count into the crystal frame.
  void setUserCrystlsInfo();
  // The tutorial hook of the sign-in calendar: at status 0, 1 or 3 the status
  // becomes at least 1 and the tutorial overlay is added.
  void ui_newbie();

  // The logo's glint: sweeps across the clipping node in half the duration,
  // jumps back, restarts the logo particles and waits 4 s, for ever.
  void sparkmoveEffect(engine::ClippingNode* clip, float duration);
  // The end of a sweep: restarts the logo particles for the logo's clipping node.
  void onActionOver(engine::Node* clip);

  // What the screen shows, for its tests.
  enum Entry { SETTINGS, STAGE, BOSS, DRAGON, SKILL, SHOP, ENTRY_COUNT };
  engine::Sprite* getEntry(Entry entry) const { return m_entries[entry]; }
  engine::Node* getFocusedEntry() const { return m_focused; }
  engine::Sprite* getCrystalFrame() const { return m_crystalFrame; }
  engine::ParticleSystem* getLogoParticles() const { return m_logoParticles; }
  const std::deque<engine::Sprite*>& getClouds(int band) const { return band == 1 ? m_clouds1 : m_clouds2; }

 private:
  friend class engine::Creator;
  CLobby() = default;

  void _buildLayout();
  void _buildLogo(float height);
  void _buildEntries(float width, float height);
  void _focus(engine::Sprite* entry);
  void _onlineAndStatus();
  void _openingPopup();

  bool _touchBegan(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(bool confirm, bool back, engine::Event* event);
  void _openStageMap();

  CUIListeners m_listeners;
  engine::Sprite* m_background = nullptr;
  std::deque<engine::Sprite*> m_clouds2;  // "Default2.png"
  std::deque<engine::Sprite*> m_clouds1;  // "Default1.png"
  engine::Sprite* m_entries[ENTRY_COUNT] = {};
  engine::Sprite* m_signButton = nullptr;
  engine::Sprite* m_crystalFrame = nullptr;
  engine::ParticleSystem* m_logoParticles = nullptr;
  engine::Node* m_focused = nullptr;
  engine::Sprite* m_pressed = nullptr;
  bool m_built = false;
  bool m_leaving = false;  // the stage map was asked for: nothing more is answered
};

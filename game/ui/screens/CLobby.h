#pragma once
// The lobby, the hub screen: the title artwork with the riding dragon, the
// crystal count, six menu entries and the sign-in button. Entering it ends the
// guided tutorial (status 8). Keys move a focus over the entries and the
// sign-in button and activate the focused one; a touch presses an entry
// directly; back opens the exit confirmation.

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

  // The six menu entries, and the sign-in button after them.
  enum Entry { SETTINGS, STAGE, BOSS, DRAGON, SKILL, SHOP, ENTRY_COUNT, SIGN = ENTRY_COUNT };

  // Moves the key focus to the target: the old one stops pulsing and hides
  // its glow, the new one pulses and shows it.
  void changeButton(Entry target);
  // Sets the boss-mode flag and fades into its battle.
  void enterBossmode();
  // The per-frame checks: the compensation notice and the two login-day
  // awards with their notices (CLobbyChecks.cpp).
  void update(float dt) override;
  // The sign-in button: opens the sign-in calendar with its close button.
  void _menuSign();
  // After the one-time notice: opens the calendar when a sign-in is due.
  void _menuSign2();
  // After an award notice: refreshes the crystal count.
  void _menuSign3();

  // What the screen shows, for its tests.
  engine::Sprite* getEntry(Entry entry) const { return m_entries[entry]; }
  engine::Sprite* getFocusedEntry() const { return m_focus < 0 ? nullptr : m_entries[m_focus]; }
  engine::Sprite* getCrystalFrame() const { return m_crystalFrame; }
  engine::ParticleSystem* getLogoParticles() const { return m_logoParticles; }
  const std::deque<engine::Sprite*>& getClouds(int band) const { return band == 1 ? m_clouds1 : m_clouds2; }

 private:
  friend class engine::Creator;
  CLobby() = default;

  void _buildLayout();
  void _buildLogo(float height);
  void _buildEntries(float width, float height);
  void _onlineAndStatus();
  // The pop-ups of entering the stage and of the checks (CLobbyChecks.cpp).
  void _openingPopup();
  void _grantSkillAward();
  void _openAwardNotice(int type, int z);
  void _openSign(bool withClose);

  // Input (CLobbyInput.cpp).
  void _bindInput();
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  // A keyboard or controller key, as the controller numbers them.
  void _key(int key, bool fromController, engine::Event* event);
  // The entry under the touch (its picture or the strip below it), or -1.
  int _entryAt(engine::Touch* touch) const;
  bool _isOn(Entry entry, engine::Touch* touch) const;
  void _activate(Entry entry);
  void _openScene(engine::Scene* scene, float fadeSeconds);
  void _openSettings();

  CUIListeners m_listeners;
  engine::Sprite* m_background = nullptr;
  std::deque<engine::Sprite*> m_clouds2;  // "Default2.png"
  std::deque<engine::Sprite*> m_clouds1;  // "Default1.png"
  engine::Sprite* m_entries[ENTRY_COUNT + 1] = {};
  engine::Sprite* m_crystalFrame = nullptr;
  engine::ParticleSystem* m_logoParticles = nullptr;
  int m_focus = -1;    // the focused entry, -1 for none
  int m_pressed = -1;  // the entry a touch went down on, -1 for none
  bool m_built = false;
  bool m_leaving = false;  // another screen was asked for: nothing more is answered
};

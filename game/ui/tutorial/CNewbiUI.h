#pragma once
// The tutorial overlay that the guided screens add at their tutorial status.
// It darkens the screen, types the status's talk lines one by one in a speech
// panel beside its guide figure, and at the action steps cuts a lit hole over
// the button the player must press, with a pulsing glow and a bouncing arrow.
// Touches on the hole pass to the screen below; the host reports the guided
// action through callbackEnd(). At status 7 it ends with the gift; its skip
// button asks whether to leave the tutorial at once (with the same gift).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "game/ui/common/CUIBaseLayer.h"

namespace engine {
class ClippingNode;
class Label;
class Node;
class Event;
class Sprite;
class Touch;
}  // namespace engine

class CTNewbieTalk;
struct SNewbieHighlight;

class CNewbiUI : public CUIBaseLayer {
 public:
  // Hosts add it at z kZOrder with tag kTag and find it again by the tag.
  static constexpr int kZOrder = 10000;
  static constexpr int kTag = 12000;
  static constexpr int kSkipDialogZ = 1000000;

  static CNewbiUI* create();

  void onEnter() override;
  void onExit() override;

  // The host's own function the overlay runs when its step needs the host
  // (a demonstration, or the crystals shown after the gift).
  void setHostCallback(std::function<void()> callback) { m_hostCallback = std::move(callback); }
  const std::function<void()>& getHostCallback() const { return m_hostCallback; }

  // The host reports that the player did the highlighted action; taken only
  // at the action steps that wait for a report (1 when taken, else 0).
  int callbackEnd();
  // The reports heard so far, taken or not.
  int getEndCalls() const { return m_endCalls; }

  // The dialog step (from 1), stored in the profile at every change.
  int getDialogStep() const { return m_dialogStep; }
  void setDialogStep(int step);
  void addDialogStep();

  // The talk cycle: the next line in a fresh panel; the typewriter; what
  // follows a typed line (a highlight, the next line or the gift).
  void nextplotDialog();
  void plotJump(float interval, engine::Label* label, const std::string& text, size_t pos, bool clear);
  void plotJumpEnd();
  // The gift panel (status 7) and the skip, once confirmed.
  void ShowNewbieGift();
  void skipNewbieUI();
  // Run when the guide figure has slid in; nothing to do yet.
  void playAnimation() {}

  // The talk lines of the overlay's status and where its pieces are.
  const std::vector<const CTNewbieTalk*>& getTalks() const { return m_talks; }
  engine::ClippingNode* getMask() const { return m_mask; }
  engine::Sprite* getGlow() const { return m_glow; }
  engine::Sprite* getArrow() const { return m_arrow; }
  engine::Sprite* getSkipButton() const { return m_skipButton; }
  engine::Sprite* getSpeedButton() const { return m_speedButton; }
  engine::Node* getSpeechPanel() const;
  engine::Label* getSpeechLabel() const;
  bool isGiftShown() const;

 private:
  friend class engine::Creator;
  CNewbiUI() = default;
  ~CNewbiUI() override;

  // Building (CNewbiUIBuild.cpp).
  void _build();
  void _buildMask(int status);
  void _buildGift();
  void _buildButtons();
  void _buildGuide(int status);
  engine::Label* _newSpeechLabel(float panelScale, float fontSize);
  // The talk cycle.
  void _loadTalks(int status);
  std::string _line(int step) const;
  void _typeLine(engine::Label* label, int step);
  void _place(const SNewbieHighlight& highlight);
  void _hideSpeech();
  void _afterPause(float seconds, std::function<void()> then);
  void _showGiftPanel();
  void _takeGift();
  void _close();
  // Touches (CNewbiUITouch.cpp).
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _passThroughHole(engine::Touch* touch);
  void _speed(bool held);
  void _giftKey(bool confirm, engine::Event* event);

  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
  // Enter or controller confirm takes the gift while it is shown; other keys go to the host.
  engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
  engine::RefPtr<engine::EventListenerController> m_padListener;
  engine::ClippingNode* m_mask = nullptr;
  engine::Sprite* m_stencil = nullptr;
  engine::Sprite* m_glow = nullptr;
  engine::Sprite* m_guide = nullptr;
  engine::Sprite* m_arrow = nullptr;
  int m_dialogStep = 1;
  std::vector<const CTNewbieTalk*> m_talks;  // the status's list, sorted by TID
  std::function<void()> m_hostCallback;
  engine::Sprite* m_skipButton = nullptr;
  engine::Sprite* m_speedButton = nullptr;
  engine::Node* m_pressed = nullptr;
  bool m_granted = false;  // the gift is in the profile: its button only closes the overlay
  bool m_closed = false;
  int m_endCalls = 0;
};

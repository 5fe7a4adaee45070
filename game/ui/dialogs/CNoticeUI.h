#pragma once
// The lobby's picture notice: the one-time notice of a run (two pages: the
// first login award, then the second) and the announcements of the two login
// awards (one page each). Confirming turns the page or closes the notice and
// runs the opener's callback. While it is open it swallows every touch and
// stops every key, so nothing below reacts.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class CNoticeUI : public CUIBaseLayer {
 public:
  enum Type { NOTICE = 0, SKILL_AWARD = 1, DRAGON_AWARD = 2 };
  // Openers add it at the z order of its type.
  static constexpr int kNoticeZOrder = 9999;
  static constexpr int kSkillAwardZOrder = 99998;
  static constexpr int kDragonAwardZOrder = 99990;

  // Null when it cannot be made.
  static CNoticeUI* create(std::function<void()> callback);

  void onEnter() override;
  void onExit() override;

  // Set after create and before the notice is added.
  int m_noticeType = NOTICE;

  // What the notice shows, for its tests.
  engine::Node* getButton() const { return m_button; }
  engine::Sprite* getPicture() const { return m_picture; }
  engine::Sprite* getCaption() const { return m_caption; }
  int getPage() const { return m_page; }

 private:
  friend class engine::Creator;
  CNoticeUI() = default;

  void _build();
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(bool confirm, engine::Event* event);
  void _confirm();

  CUIListeners m_listeners;
  std::function<void()> m_callback;
  int m_page = 0;
  engine::Node* m_button = nullptr;
  engine::Sprite* m_picture = nullptr;
  engine::Sprite* m_caption = nullptr;
  bool m_pressed = false;
  bool m_closed = false;
};

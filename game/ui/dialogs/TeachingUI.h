#pragma once
// The help pages over the settings dialog: six pictures turned with the
// arrows (touch) or the left and right keys, closed by the back key or a
// release on the (undrawn) return button in the top-left corner. It stops
// every key and swallows every touch while it is open.

#include <vector>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

class TeachingUI : public CUIBaseLayer {
 public:
  static constexpr int kPageCount = 6;

  static TeachingUI* create();

  void onEnter() override;
  void onExit() override;

  void previousPage();
  void nextPage();

  // What the overlay shows, for its tests.
  int getPageIndex() const { return m_page; }
  const std::vector<engine::Sprite*>& getPages() const { return m_pages; }
  engine::Sprite* getLeftArrow() const { return m_left; }
  engine::Sprite* getRightArrow() const { return m_right; }

 private:
  friend class engine::Creator;
  TeachingUI() = default;

  void _build();
  void _showPage();
  bool _touchBegan(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(int key, engine::Event* event);
  void _close();

  CUIListeners m_listeners;
  std::vector<engine::Sprite*> m_pages;
  int m_page = 0;
  engine::Sprite* m_left = nullptr;
  engine::Sprite* m_right = nullptr;
  engine::Sprite* m_return = nullptr;
  bool m_built = false;
};

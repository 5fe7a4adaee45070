#pragma once
// Pages (layouts of the page view's size) side by side, turned by dragging
// or by scrollToPage. A drag released more than a quarter page away from the
// current page turns one page that way; otherwise the view returns. Every
// settle reports TURNING, also a scroll to the page already shown.

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class PageView : public ScrollView {
 public:
  enum class EventType { TURNING };
  using EventCallback = std::function<void(Ref* sender, EventType type)>;

  static PageView* create();
  bool init() override;

  void addPage(Layout* page);
  // An index past the end appends.
  void insertPage(Layout* page, int index);
  void removePage(Layout* page);
  void removePageAtIndex(int index);
  void removeAllPages();
  const std::vector<Layout*>& getPages() const { return m_pages; }

  // Glides to the page (clamped to the pages there are) and reports TURNING on arrival.
  void scrollToPage(int index);
  // The page last settled on (-1 while there are no pages).
  int getCurrentPageIndex() const { return m_current; }

  void addEventListener(EventCallback callback) { m_callback = std::move(callback); }
  void setContentSize(const Size& size) override;

 protected:
  friend class engine::Creator;
  PageView() = default;
  void scrollFinished() override;
  void dragEnded() override;

 private:
  void layoutPages();

  std::vector<Layout*> m_pages;  // children of the inner container
  int m_current = -1;
  int m_target = -1;
  EventCallback m_callback;
};

}  // namespace engine::ui

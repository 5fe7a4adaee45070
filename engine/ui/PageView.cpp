/*
 * Lays pages out in a row inside the scroll view's inner container and moves that container to
 * show one. Changes of pages or size go through layoutPages(), which jumps to m_current without a
 * glide. The end of a drag or a scrollToPage() call sets m_target and glides; scrollFinished()
 * then makes the target the current page and reports it.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"

namespace engine::ui {
namespace {
constexpr float kTurnSeconds = 0.3f;
constexpr float kTurnFraction = 0.25f;
}  // namespace

PageView* PageView::create() {
  return engine::create<PageView>();
}

bool PageView::init() {
  if (!ScrollView::init()) return false;
  setDirection(Direction::HORIZONTAL);
  setBounceEnabled(true);
  return true;
}

void PageView::addPage(Layout* page) { insertPage(page, static_cast<int>(m_pages.size())); }

void PageView::insertPage(Layout* page, int index) {
  if (!page) return;
  // A negative index inserts at the front.
  index = std::clamp(index, 0, static_cast<int>(m_pages.size()));
  getInnerContainer()->addChild(page);
  m_pages.insert(m_pages.begin() + index, page);
  if (m_current < 0) m_current = 0;
  layoutPages();
}

void PageView::removePage(Layout* page) {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  if (it != m_pages.end()) removePageAtIndex(static_cast<int>(it - m_pages.begin()));
}

void PageView::removePageAtIndex(int index) {
  if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
  Layout* page = m_pages[static_cast<size_t>(index)];
  m_pages.erase(m_pages.begin() + index);
  page->removeFromParent();
  // Keeps the index in range: with three pages and index 2 a removal gives 1, and removing the
  // only page gives -1.
  m_current = std::min(m_current, static_cast<int>(m_pages.size()) - 1);
  layoutPages();
}

void PageView::removeAllPages() {
  for (Layout* page : m_pages) page->removeFromParent();
  m_pages.clear();
  m_current = -1;
  layoutPages();
}

void PageView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  layoutPages();
}

void PageView::layoutPages() {
  const Size& size = getContentSize();
  for (size_t i = 0; i < m_pages.size(); ++i) {
    m_pages[i]->setContentSize(size);
    m_pages[i]->setAnchorPoint(Vec2());
    m_pages[i]->setPosition(Vec2(size.width * static_cast<float>(i), 0.f));
  }
  // At least one page wide, even without pages.
  setInnerContainerSize(Size(size.width * static_cast<float>(std::max<size_t>(m_pages.size(), 1)), size.height));
  // Page 2 at width 300 puts the container at -600.
  setInnerPosition(Vec2(-size.width * static_cast<float>(std::max(m_current, 0)), 0.f));
}

void PageView::scrollToPage(int index) {
  if (m_pages.empty()) return;
  m_target = std::clamp(index, 0, static_cast<int>(m_pages.size()) - 1);
  glideTo(Vec2(-getContentSize().width * static_cast<float>(m_target), 0.f), kTurnSeconds);
}

void PageView::dragEnded() {
  if (m_pages.empty()) return;
  float width = getContentSize().width;
  // Position measured in pages: width 400 and the container at -520 give 1.3, past 1.25, so page 1
  // turns to 2; at -480 it is 1.2 and page 1 glides back.
  float shown = width > 0.f ? -getInnerContainer()->getPositionX() / width : 0.f;
  int page = m_current;
  if (shown > static_cast<float>(m_current) + kTurnFraction) ++page;
  else if (shown < static_cast<float>(m_current) - kTurnFraction) --page;
  scrollToPage(page);
}

void PageView::scrollFinished() {
  // No page was being scrolled to, so there is nothing to report.
  if (m_target < 0) return;
  m_current = m_target;
  // Cleared before the callback, which may start another turn.
  m_target = -1;
  if (m_callback) {
    RefPtr<PageView> keep(this);
    m_callback(this, EventType::TURNING);
  }
}

}  // namespace engine::ui

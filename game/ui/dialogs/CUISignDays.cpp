// The calendar's day list: rows of six days, each day a tile showing its
// number, its reward and its state.
#include <algorithm>
#include <string>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/data/ItemTable.h"
#include "game/data/SignTable.h"
#include "game/profile/User.h"
#include "game/ui/common/AddPicture.h"
#include "game/ui/common/CUIBase.h"
#include "game/ui/common/DigitLabel.h"
#include "game/ui/dialogs/CUISign.h"

using namespace engine;

namespace {

// The row count, the slice of days in a cell, the tile columns and the scroll offset are all
// worked out from this number, so they change together.
constexpr int kDaysPerRow = 6;
constexpr float kCellWidth = 90.f;
constexpr float kRowHeight = 70.f;

// The node and its children to three levels tint between grey and white for ever.
void glimmer(Node* node, int levels) {
  // Each node runs its own endless one-second cycle, half a second down to grey and half a second
  // back to white.
  node->runAction(RepeatForever::create(
      Sequence::create({TintTo::create(0.5f, 192, 192, 192), TintTo::create(0.5f, 255, 255, 255)})));
  // The count includes the node itself, so a call with 3 reaches the node, its children and its
  // grandchildren.
  if (levels <= 1) return;
  for (Node* child : node->getChildren()) glimmer(child, levels - 1);
}

}  // namespace

Size CUISign::tableCellSizeForIndex(ui::TableView*, ptrdiff_t) { return Size(kCellWidth, kRowHeight); }

ptrdiff_t CUISign::numberOfCellsInTableView(ui::TableView*) {
  const ptrdiff_t days = static_cast<ptrdiff_t>(CUser::instance()->m_signDays.size());
  // Rounds up, so a part-filled last row still gets a cell: 13 days give (13 + 5) / 6 = 3 rows. An
  // empty day list still reports one row, for which tableCellAtIndex returns a cell without tiles.
  return std::max<ptrdiff_t>(1, (days + kDaysPerRow - 1) / kDaysPerRow);
}

// Builds a new cell on each call instead of reusing an old one, so a tile shows the day's status
// as it is at that moment.
ui::TableViewCell* CUISign::tableCellAtIndex(ui::TableView*, ptrdiff_t idx) {
  ui::TableViewCell* cell = ui::TableViewCell::create();
  CUser* user = CUser::instance();
  const CTSign* sign = CTSignManager::instance()->yearToSign(user->m_signYear);
  if (!cell || !sign) return cell;
  // Row 2 starts at day index 12 and runs to 17, or to the end of the list if that comes first.
  const size_t first = static_cast<size_t>(idx) * kDaysPerRow;
  for (size_t i = first; i < first + kDaysPerRow && i < user->m_signDays.size(); ++i) {
    const SUserSignDay& day = user->m_signDays[i];
    // The user's entry holds only the id and status here; number and rewards come from the table's
    // record for the same month.
    const CTSignDay* record = sign->findDay(user->m_signMonth, day.tid);
    Node* tile = record ? _createDay(*record, day.status) : nullptr;
    if (!tile) continue;
    // The column comes from the day's index, not from the tiles added so far, so a skipped day
    // leaves a gap and the rest keep their places. Index 8 is column 2, at x = 2 * 90 + 50 = 230.
    tile->setPosition(Vec2((i % kDaysPerRow) * kCellWidth + 50, 32));
    cell->addChild(tile);
  }
  return cell;
}

// Returns null for a day without rewards, and tableCellAtIndex then leaves its place empty.
Node* CUISign::_createDay(const CTSignDay& day, int state) {
  const std::vector<SSignReward> rewards = sumSignRewards({day.m_expsGet});
  if (day.m_expsGet.empty()) return nullptr;
  Node* tile = Node::create();
  if (!tile) return nullptr;
  // The state becomes part of a file name, so it is held to 0..3: a status of 7 is drawn as 3.
  const int shown = std::clamp(state, 0, 3);
  addPicture(tile, "ui/sign_day" + std::to_string(shown) + ".png", Vec2(0, 0));
  // The shade goes in at z 100, above the fork at z 1 and the digits.
  if (shown == SUserSignDay::AHEAD || shown == SUserSignDay::MISSED)
    addPicture(tile, "ui/sign_day_shade.png", Vec2(0, 0), 1.f, 100);
  if (shown == SUserSignDay::MISSED) addPicture(tile, "ui/sign_fork.png", Vec2(27, 21), 1.f, 1);
  if (shown == SUserSignDay::TAKEN) addPicture(tile, "ui/sign_hook.png", Vec2(27, 21), 1.f, 1);
  addPicture(tile, "ui/sign_no.png", Vec2(-20, 22));
  addPicture(tile, "ui/sign_day.png", Vec2(20, 22));
  addDigitLabel(tile, std::to_string(day.m_day), "ui/sign_number_yellow.png", 12, '.', Vec2(0, 22), Vec2(0.5f, 0.5f));
  if (!rewards.empty()) {
    const SSignReward& reward = rewards.front();
    // A null item stands both for crystals and for an id that the item map does not hold; both get
    // the crystal picture.
    const CTItem* item = reward.crystal ? nullptr : CTItemManager::instance()->m_itemMap.find(reward.itemId);
    if (Sprite* picture = addPicture(tile, item ? item->m_Image : "crystal3.png", Vec2(-20, -6)))
      picture->setScale(item ? 0.6f : 1.f);
    // A reward the profile would refuse shows no count.
    if (grantableCount(reward) > 0)
      addDigitLabel(tile, "/" + std::to_string(reward.count), "ui/sign_number.png", 11, '/', Vec2(15, -8),
                    Vec2(0.5f, 0.5f));
  }
  // This has to follow the pictures and labels above, because glimmer walks the children present
  // at the time of the call.
  if (shown == SUserSignDay::AVAILABLE) {
    CUIBase::scaleEffect(tile, 1.05f, 0.5f, 0.f);
    for (Node* child : tile->getChildren()) glimmer(child, 3);
  }
  return tile;
}

void CUISign::_scrollToToday() {
  // Both the clock and this difference work in UTC days of the month. A negative difference is
  // clamped below, which selects the first row.
  const int since = engine::Clock::utc(engine::Clock::now()).tm_mday - CUser::instance()->m_signStartDay;
  // The division is between integers, so the offset moves by whole rows: 14 days after the start
  // is row 2, giving 2 * 70 - 276 = -136.
  m_table->setContentOffset(Vec2(0, std::max(0, since) / kDaysPerRow * kRowHeight - 276));
}

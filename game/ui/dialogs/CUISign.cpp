/*
 * Runs the rules of the sign-in calendar on the day and package lists in the user profile. A day
 * goes from missed to available in _retroactive and from available to taken in _sign2. _sign
 * collects the available days and offers their rewards in a pop-up; confirming it leads to _sign2,
 * which marks, saves and grants. Signing days can earn packages, so _sign2 may offer a second
 * pop-up before the calendar closes. m_popUp and m_closing keep late or repeated input from acting
 * twice.
 */
#include "game/ui/dialogs/CUISign.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Clock.h"
#include "engine/scene/LayerColor.h"
#include "game/data/SignTable.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/FloatingMessage.h"
#include "game/ui/screens/CLobby.h"

using engine::Vec2;

namespace {

constexpr float kCloseDelay = 1.f;
constexpr int kMessageZ = 101;  // above the calendar's own z order

const CTSign* monthRecord() { return CTSignManager::instance()->yearToSign(CUser::instance()->m_signYear); }

// Today's distance in days from the day the calendar was first opened this month.
int daysSinceFirstOpen() {
  // Both values are days of the month, today's in UTC: first opened on the 3rd, the 10th gives 7.
  return engine::Clock::utc(engine::Clock::now()).tm_mday - CUser::instance()->m_signStartDay;
}

}  // namespace

CUISign* CUISign::create() {
  return engine::createWith<CUISign>([](CUISign& sign) { return sign.init(); });
}

CUISign::~CUISign() = default;

void CUISign::onEnter() {
  engine::Layer::onEnter();
  _attachListeners();
  // An existing table means the calendar was built before, so entering again neither counts as
  // another opening nor rebuilds it.
  if (m_table) return;
  CUser* user = CUser::instance();
  user->m_signOpentimes += 1;
  user->saveSignOpentimesToLocalFile();
  user->saveUserInfoToLocalFile();
  _build();
  // The totals, the package tiles and the day list are refreshed after initSign, so they show the
  // state it leaves in the profile.
  user->initSign();
  _sign_info_sum();
  _packageInit();
  if (m_table) {
    m_table->reloadData();
    _scrollToToday();
  }
}

void CUISign::onExit() {
  m_listeners.detach();
  engine::Layer::onExit();
}

// The z order of the dark layer doubles as the open flag: above 0 a pop-up is showing.
bool CUISign::isPopUpOpen() const { return m_dark && m_dark->getLocalZOrder() > 0; }

int CUISign::_signedCount() const {
  int ready = 0, taken = 0;
  CUser::instance()->getSignToMonCount(ready, taken);
  return taken;
}

std::vector<std::string> CUISign::_readyDayRewards() const {
  std::vector<std::string> out;
  const CTSign* sign = monthRecord();
  if (!sign) return out;
  CUser* user = CUser::instance();
  for (const SUserSignDay& day : user->m_signDays) {
    if (day.status != SUserSignDay::AVAILABLE) continue;
    if (const CTSignDay* record = sign->findDay(user->m_signMonth, day.tid)) out.push_back(record->m_expsGet);
  }
  return out;
}

std::vector<std::string> CUISign::_earnedPackageRewards(int* priceSum) const {
  std::vector<std::string> out;
  long long prices = 0;
  const int signedCount = _signedCount();
  for (const SUserSignPackage& entry : CUser::instance()->m_signPackages) {
    const CTSignPackage* package = CTSignManager::instance()->m_packageMap.find(entry.tid);
    // With 7 days signed, untaken packages asking for 3 or 7 days pass and one asking for 10 does
    // not.
    if (entry.taken || !package || package->m_dayGet > signedCount) continue;
    out.push_back(package->m_expsGetList);
    prices += std::max(0, package->m_price);
  }
  // The sum is kept in a wider type and capped before the cast, so many large prices cannot
  // overflow the int.
  if (priceSum) *priceSum = static_cast<int>(std::min<long long>(prices, CUser::kCrystalMax));
  return out;
}

void CUISign::_sign() {
  CThreadAudio::playEffect("sound/button.mp3");
  if (isPopUpOpen() || m_closing) return;
  const std::vector<std::string> rewards = _readyDayRewards();
  if (rewards.empty()) {
    showFloatingMessage(this, "ui/sign_geted.png", Vec2(0, 50), getLocalZOrder() + kMessageZ);
    return;
  }
  _createPopUpSign(grantableRewards(sumSignRewards(rewards)), true, 0);
  // Ready days whose rewards the profile takes none of are still signed.
  if (!isPopUpOpen()) _sign2(nullptr, true);
}

void CUISign::_sign2(engine::Node* popUp, bool daily) {
  // Only the pop-up now open may confirm, so a late call from a removed one does nothing. Null
  // matches when none is open, which is how the direct calls get through.
  if (popUp != m_popUp) return;
  engine::RefPtr<CUISign> keep(this);
  CUser* user = CUser::instance();
  if (m_popUp) floatAway(m_popUp->getChildByName("hint_text"));
  std::vector<SSignReward> rewards;
  if (daily) {
    // The rewards must be collected before the loop below: _readyDayRewards looks for available
    // days and would find none afterwards.
    rewards = sumSignRewards(_readyDayRewards());
    for (SUserSignDay& day : user->m_signDays)
      if (day.status == SUserSignDay::AVAILABLE) day.status = SUserSignDay::TAKEN;
  } else {
    const int signedCount = _signedCount();
    rewards = sumSignRewards(_earnedPackageRewards(nullptr));
    for (SUserSignPackage& entry : user->m_signPackages) {
      const CTSignPackage* package = CTSignManager::instance()->m_packageMap.find(entry.tid);
      if (!entry.taken && package && package->m_dayGet <= signedCount) entry.taken = true;
    }
  }
  // Taken and saved before anything is granted: an interruption cannot pay twice.
  user->saveSignInfoToLocalFile();
  _grant(rewards);
  _removePopUp();
  if (daily && m_table) m_table->reloadData();
  _packageInit();
  _sign_info_sum();
  if (!daily) {
    _close();
    return;
  }
  int prices = 0;
  // The count now includes the days just signed: going from 6 to 7 brings in a package that asks
  // for 7.
  const std::vector<std::string> packages = _earnedPackageRewards(&prices);
  if (!packages.empty()) _createPopUpSign(grantableRewards(sumSignRewards(packages)), false, prices);
  if (packages.empty()) {
    _close();
  } else if (!isPopUpOpen()) {
    // This goes one level deep only, because the package branch ends in _close.
    _sign2(nullptr, false);  // earned packages the profile takes nothing of are still taken
  }
}

void CUISign::_grant(const std::vector<SSignReward>& rewards) {
  bool crystals = false;
  // The grant stands left of the &&, so it runs for each reward, crystal or not; the flag only
  // notes whether crystals were really added.
  for (const SSignReward& reward : rewards) crystals |= grantSignReward(reward) > 0 && reward.crystal;
  if (crystals) _refreshLobbyCrystals();
}

void CUISign::_retroactive() {
  CThreadAudio::playEffect("sound/button.mp3");
  if (m_closing) return;
  CUser* user = CUser::instance();
  if (user->m_signRepairCount <= 0) {
    showFloatingMessage(this, "ui/sign_mon_end_text.png", Vec2(0, 50), getLocalZOrder() + kMessageZ);
    return;
  }
  if (isPopUpOpen()) return;
  const CTSign* sign = monthRecord();
  const int since = daysSinceFirstOpen();
  SUserSignDay* missed = nullptr;
  for (SUserSignDay& day : user->m_signDays) {
    const CTSignDay* record = sign ? sign->findDay(user->m_signMonth, day.tid) : nullptr;
    // Day 1 cannot be made up, nor a day beyond the distance from the first opening: with a
    // distance of 9, missed days 2 to 9 qualify. The first match in the profile's order is taken.
    if (day.status != SUserSignDay::MISSED || !record || record->m_day <= 1 || since < record->m_day) continue;
    missed = &day;
    break;
  }
  if (!missed) {
    showFloatingMessage(this, "ui/sign_null_text.png", Vec2(0, 50), getLocalZOrder() + kMessageZ);
    return;
  }
  // The price is taken first and only when the player has it.
  const int price = std::max(0, CTSignManager::instance()->m_retroactive_crystal);
  if (user->getCrystal() < static_cast<unsigned>(price)) {
    showFloatingMessage(this, "ui/sign_crystal_short.png", Vec2(0, 50), getLocalZOrder() + kMessageZ);
    return;
  }
  user->addCrystal(-price);
  // The day becomes available, not taken; its reward is paid when the player signs in through
  // _sign.
  missed->status = SUserSignDay::AVAILABLE;
  user->m_signRepairCount -= 1;
  user->saveSignInfoToLocalFile();
  if (m_table) {
    // The scroll position is put back after the reload, so the list stays where the player left
    // it.
    const Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    m_table->setContentOffset(offset);
  }
  showFloatingMessage(this, "ui/sign_retroactive_success.png", Vec2(0, 10), 0);
  _sign_info_sum();
  _refreshLobbyCrystals();
}

void CUISign::_refreshLobbyCrystals() {
  if (auto* lobby = dynamic_cast<CLobby*>(getParent())) lobby->setUserCrystlsInfo();
}

void CUISign::_close() {
  if (m_closing) return;
  // Set at once, not after the delay, so _sign and _retroactive refuse to act during the last
  // second.
  m_closing = true;
  scheduleOnce([this](float) { _removeSelf(true); }, kCloseDelay, "close");
}

void CUISign::_removeSelf(bool tutorialHook) {
  engine::RefPtr<CUISign> keep(this);  // a handler of ours may still be running
  // The lobby is reached through the parent, so its hook has to run before the removal.
  if (auto* lobby = dynamic_cast<CLobby*>(getParent()); lobby && tutorialHook) lobby->ui_newbie();
  removeFromParentAndCleanup(true);
}

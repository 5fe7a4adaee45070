// The lobby's per-frame checks and its pop-ups: the compensation the telemetry
// server granted, the two login-day awards with their notices, the one-time
// notice of a run and the sign-in calendar.
#include "engine/base/Create.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/services/HttpManager.h"
#include "game/ui/dialogs/CNoticeUI.h"
#include "game/ui/dialogs/CUISign.h"
#include "game/ui/dialogs/CompensateUI.h"
#include "game/ui/screens/CLobby.h"

namespace {

constexpr int kFinishedStatus = 8;
constexpr int kAwardCrystals = 4000;
constexpr unsigned kAwardSkill = 5;
constexpr unsigned kAwardDragon = 3;

}  // namespace

// The award conditions stay true on later frames, so isSkillAwarded, isDragonAwarded and the hero
// lookup are what stop a second grant. Both awards can fall due in the same frame: with 4 sign-in
// days, 4 > 1 and 4 > 3 both hold, and the two notices are added at their own z orders.
void CLobby::update(float) {
  CUser* user = CUser::instance();
  if (user->getUInewbieStatus() != kFinishedStatus) return;
  HttpManager* http = HttpManager::instance();
  if (http->m_isCompensation) {
    // The flag drops before the notice is made, so the next frame does not add a second one, even
    // when create returned null.
    http->m_isCompensation = false;
    if (CompensateUI* notice = CompensateUI::create()) {
      notice->m_compensations = http->m_compensations;
      addChild(notice, CompensateUI::kZOrder);
    }
    setUserCrystlsInfo();
  }
  if ((user->m_isSign == 2 || user->getSignDays() > 1) && !user->isSkillAwarded()) {
    _grantSkillAward();
    _openAwardNotice(CNoticeUI::SKILL_AWARD, CNoticeUI::kSkillAwardZOrder);
  }
  if ((user->m_isSign == 4 || user->getSignDays() > 3) && !user->isDragonAwarded() &&
      !user->findHeroWithTID(kAwardDragon)) {
    user->AddHero(CHero::create(kAwardDragon, 1));
    user->getdragon();
    _openAwardNotice(CNoticeUI::DRAGON_AWARD, CNoticeUI::kDragonAwardZOrder);
  }
}

// Crystals (held at the cap), items under the profile's item rules and the
// skill when the profile lacks it; then the award is marked granted.
void CLobby::_grantSkillAward() {
  CUser* user = CUser::instance();
  // If addableCrystals allows 1500 of the 4000, the count rises by 1500.
  user->setCrystal(user->getCrystal() + static_cast<unsigned>(user->addableCrystals(kAwardCrystals)));
  // Pairs of item id and count, such as eight of item 4. An id for which addableItems leaves
  // nothing is skipped.
  for (auto [id, count] : {std::pair<unsigned, int>{1, 1}, {5, 3}, {4, 8}, {3, 3}})
    if (user->addableItems(id, count) > 0) user->addItem(id, user->addableItems(id, count));
  if (!user->findSkillWithTID(kAwardSkill)) user->Addskill(CSkill::create(kAwardSkill, 0));
  user->getskill();
}

void CLobby::_openAwardNotice(int type, int z) {
  CNoticeUI* notice = CNoticeUI::create([this] { _menuSign3(); });
  if (!notice) return;
  notice->m_noticeType = type;
  addChild(notice, z);
}

void CLobby::_openingPopup() {
  CUser* user = CUser::instance();
  // A profile that already holds both awards counts as notified.
  const bool noticeDone = user->isNotified() || (user->isSkillAwarded() && user->findHeroWithTID(kAwardDragon));
  if (noticeDone) {
    if (user->isSign()) _openSign(false);
    return;
  }
  // setNotified runs only once the notice exists, so a failed create leaves it due for the next
  // call.
  if (CNoticeUI* notice = CNoticeUI::create([this] { _menuSign2(); })) {
    addChild(notice, CNoticeUI::kNoticeZOrder);
    user->setNotified();
  }
}

void CLobby::_menuSign() {
  CThreadAudio::playEffect("sound/button.mp3");
  _openSign(true);
}

void CLobby::_menuSign2() {
  if (CUser::instance()->isSign()) _openSign(true);
}

void CLobby::_menuSign3() { setUserCrystlsInfo(); }

void CLobby::_openSign(bool withClose) {
  // The name keeps the calendar single: a further request while one is open changes nothing.
  if (getChildByName(CUISign::kName)) return;
  CUISign* sign = CUISign::create();
  if (!sign) return;
  addChild(sign, CUISign::kZOrder, CUISign::kName);
  if (withClose) sign->closeMenu();
}

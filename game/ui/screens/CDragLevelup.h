#pragma once
// The dragon screen: the player pages through the dragons, watches the current
// one fly in its preview window, reads its description and price or riding
// state, unlocks it with crystals, rides it or opens its upgrade dialog.
// Opened with a scene id that says where "back" goes: 0 the lobby (also from
// the router and from a defeat), 1 the stage map.

#include <deque>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/ui/PageView.h"
#include "game/data/HeroTable.h"
#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class LabelAtlas;
class Ref;
class Scene;
class Sprite;
class Touch;
namespace ui {
class Menu;
}
}  // namespace engine

class CUILabel;

class CDragLevelup : public CUIBaseLayer {
 public:
  static constexpr int kPageCount = 4;
  static constexpr int kUpgradeDialogZ = 35;
  static constexpr int kPreviewZ = 1;
  static constexpr int kPowerUpSeconds = 6;

  static engine::Scene* scene(int sceneId);
  void setSceneId(int sceneId) { m_sceneId = sceneId; }
  int getCaller() const { return m_sceneId; }

  void onEnter() override;
  void onExit() override;

  // The TID of the current page's dragon: 1 to 4 by page, 1 for anything else.
  int getCurrentHeroId() const;

  // Everything that depends on the current page and the profile.
  void changelevelstring();
  // The riding badge: only the current page's, shown or not.
  void changeRidingword2(bool show);
  // Whether the current page still shows its lock (never on the first page).
  bool currentHeroLocked() const;
  // Hides the current page's lock and plays the unlock sound.
  void unlockButton();
  // Writes the profile's crystal count into the crystal label.
  void setLevelInfo();
  void setUserCrystlsInfo();
  // The page view settled on a page.
  void pageViewEvent(engine::Ref* sender, engine::ui::PageView::EventType type);
  // One dragon back or forward; nothing at the row's ends.
  void ChangeDragonPicLeft();
  void ChangeDragonPicRight();

  // --- actions ---
  // Unlocks the current dragon for its price; menu is the lock tapped, or null.
  void unlock2(engine::ui::Menu* menu);
  // Rides the current dragon when the player owns it.
  void equipButton();
  // Opens the upgrade dialog, or stamps "locked" on a locked page.
  void openUpgrade();
  // Leaves for the lobby (scene id 0) or the stage map (1).
  void back();
  // Every stamp at rest, both ready flags set again.
  void onActionOver2();
  // The tutorial's demonstration: a page forward and back again.
  void ChangeDragonPic();
  void ChangeDragonPicend();

  // --- live preview ---
  // Builds the preview battle in the frame's window; false without a record or a battle.
  bool createFightscene(engine::Sprite* frame);
  void ShowFightscene(engine::Sprite* frame);
  void notShowFightscene(engine::Sprite* frame);
  void deleteFightscene(engine::Sprite* frame);
  void _peSchedule(float);

  // What the screen shows, for its tests.
  engine::ui::PageView* getPageView() const { return m_pageView; }
  engine::Sprite* getFrame(int tid) const { return tid >= 0 && tid <= kPageCount ? m_frames[tid] : nullptr; }
  engine::Sprite* getPagePicture(int page) const;
  engine::Sprite* getLeftArrow() const { return m_leftArrow; }
  engine::Sprite* getRightArrow() const { return m_rightArrow; }
  engine::Sprite* getRideButton() const { return m_rideButton; }
  engine::Sprite* getLevelupButton() const { return m_levelupButton; }
  engine::Sprite* getFocusedButton() const { return m_focused; }
  engine::Sprite* getBackButton() const { return m_backButton; }
  engine::Sprite* getTitle() const { return m_title; }
  engine::Sprite* getStateWord() const { return m_stateWord; }
  engine::Sprite* getRidingWord() const { return m_ridingWord; }
  engine::Sprite* getInfoPicture() const { return m_infoPicture; }
  CUILabel* getInfoLabel() const { return m_infoLabel; }
  engine::LabelAtlas* getPriceLabel() const { return m_priceLabel; }
  engine::Sprite* getPriceIcon() const { return m_priceIcon; }
  engine::LabelAtlas* getCrystalLabel() const;
  engine::Sprite* getStamp(int pair, int index) const { return m_stamps[pair][index]; }
  enum StampPair { RIDE_STAMP, UNLOCK_STAMP, LOCKED_STAMP, STAMP_PAIRS };
  const std::deque<engine::Sprite*>& getClouds(int row) const { return row == 1 ? m_clouds1 : m_clouds2; }

 private:
  friend class engine::Creator;
  CDragLevelup() = default;
  ~CDragLevelup() override;

  void createbackcloud();
  void createHeroShow();
  void createHeroInfo();
  void InitDragon();
  void _buildButtons(float W, float H);
  void _buildStamps();
  void _buildPricePanel();
  void _addPageLock(engine::Sprite* picture, int page);
  // The record of that TID, or null.
  const CTHero* _record(int tid) const;
  int _currentPage() const;
  void _playStamp(StampPair pair);
  void _turnTo(int page);

  // --- input ---
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(int code, engine::Event* event);
  void _toggleFocus();
  void _confirm();
  void _rideOrUnlock();

  int m_sceneId = 0;
  bool m_built = false;
  bool m_leaving = false;  // a new scene was asked for: nothing more is answered
  std::vector<CTHero> m_heroRecords;  // the hero table, by TID ascending

  // m_frames[0]: the hidden fifth frame; m_frames[t]: the frame of TID t.
  engine::Sprite* m_frames[kPageCount + 1] = {};
  engine::Sprite* m_currentFrame = nullptr;
  engine::Sprite* m_currentPagePicture = nullptr;
  engine::Sprite* m_pagePictures[kPageCount] = {};
  engine::ui::PageView* m_pageView = nullptr;
  engine::Sprite* m_dotHolder = nullptr;
  engine::Sprite* m_leftArrow = nullptr;
  engine::Sprite* m_rightArrow = nullptr;
  engine::Sprite* m_rideButton = nullptr;
  engine::Sprite* m_levelupButton = nullptr;
  engine::Sprite* m_focused = nullptr;
  engine::Sprite* m_pressed = nullptr;
  engine::Sprite* m_backButton = nullptr;
  engine::Sprite* m_crystalFrame = nullptr;
  CUILabel* m_infoLabel = nullptr;
  engine::Sprite* m_infoPicture = nullptr;
  engine::Sprite* m_title = nullptr;
  engine::Sprite* m_stateWord = nullptr;
  engine::Sprite* m_ridingWord = nullptr;
  engine::Sprite* m_priceIcon = nullptr;
  engine::LabelAtlas* m_priceLabel = nullptr;
  engine::Sprite* m_stamps[STAMP_PAIRS][2] = {};
  bool m_rideReady = true;
  bool m_unlockReady = true;
  std::deque<engine::Sprite*> m_clouds2;  // "Default2.png", the back row
  std::deque<engine::Sprite*> m_clouds1;  // "Default1.png", the front row

  CUIListeners m_listeners;
  engine::RefPtr<engine::EventListenerTouchOneByOne> m_pageTouch;
};

#pragma once
// The skill screen: the dragon skills of the skill table stand as icons on an
// endless carousel at the right; the icon in the middle is the selected skill,
// whose picture, name, power, description and lock, price or equip state
// fill the rest of the screen. One button unlocks the selected skill for
// crystals and, once it is owned, equips it. Drags, the arrows and the left
// and right keys turn the carousel; Enter presses the button; back returns to
// the screen that opened it (0: the lobby or the router, 1: the stage map).

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/data/SkillTable.h"
#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class ClippingNode;
class Event;
class LabelAtlas;
class Node;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine
class CUILabel;

class CSkillUI : public CUIBaseLayer {
 public:
  static constexpr int kLockTag = 1;      // the "lock2.png" child of a locked icon
  static constexpr int kButtonWordTag = 8;
  static constexpr int kStarTag = 555;
  static constexpr const char* kEpName = "epSprite";

  static engine::Scene* scene(int sceneId);
  void setSceneId(int sceneId) { m_sceneId = sceneId; }
  int getSceneId() const { return m_sceneId; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // The carousel (CSkillUICarousel.cpp): moves every icon by half of dx,
  // recycling at most one icon from one end to the other first.
  void moveItem(float dx);
  // Snaps the icon nearest the middle into it (ties go left) and returns it.
  engine::Sprite* automoveItem();
  // The end of a snap: the winner's picture, page dot and description.
  void onActionOver(engine::Sprite* oldIcon, engine::Sprite* newIcon);
  // One step from the tutorial's demonstration, with the arrow shown pressed:
  // right brings the left neighbour to the middle, left the right neighbour.
  void ChangeSkillRight();
  void ChangeSkillLeft();

  // The refreshes of the selected skill's display.
  void changeSkillShow(engine::Sprite* icon);
  void setskillInfo();
  void setSkillLockorEquip();
  engine::Sprite* getSkillSprite(unsigned tid) const;
  void setUserCrystlsInfo();

  // Unlocking and equipping (CSkillUIEquip.cpp): the button's action.
  void equip();
  void onActionOver3();
  // The tutorial's demonstration of the carousel, and the end of its step.
  void ChangeSkill();
  void ChangeSkillend();

  // What the screen shows, for its tests.
  const std::deque<engine::Sprite*>& getCarousel() const { return m_carousel; }
  engine::Sprite* getCentreIcon() const { return m_centre; }
  const std::vector<engine::Sprite*>& getPageDots() const { return m_dots; }
  unsigned getEquippedTid() const { return m_equippedTid; }
  bool isBusy() const { return m_busy; }
  bool isStepping() const { return m_stepping; }
  engine::Sprite* getEquipButton() const { return m_equipButton; }
  engine::Sprite* getBackButton() const { return m_back; }
  engine::Sprite* getLeftArrow() const { return m_left; }
  engine::Sprite* getRightArrow() const { return m_right; }
  engine::Sprite* getCarouselArea() const { return m_area; }
  engine::Sprite* getStateWord() const { return m_stateWord; }
  engine::Sprite* getPriceCrystal() const { return m_priceCrystal; }
  engine::LabelAtlas* getPriceLabel() const { return m_price; }
  engine::LabelAtlas* getPowerLabel() const { return m_power; }
  engine::Sprite* getBigPicture() const { return m_bigPicture; }
  engine::Sprite* getNamePicture() const { return m_namePicture; }
  engine::Sprite* getAddWord() const { return m_addWord; }
  CUILabel* getDescription() const { return m_description; }
  engine::Node* getGlow() const;
  engine::Sprite* getStamp(int n) const { return m_stamps[n]; }
  engine::Sprite* getCrystalFrame() const { return m_crystalFrame; }

 private:
  friend class engine::Creator;
  CSkillUI() = default;

  // Layout (CSkillUI.cpp).
  void _build();
  void _buildBigPicture(float W, float H, int frame);
  void _buildCarousel(float W, float H);
  void _buildPricePanel(float W, int frame);
  void _buildEquipButton(float W, int frame);
  void _addIcon(const CTSkillHero& record, int index);
  // The record of a TID, null when the table has none.
  const CTSkillHero* _record(unsigned tid) const;
  const CTSkillHero* _centreRecord() const;
  bool _isLocked(const engine::Sprite* icon) const;
  void _showDescription(const CTSkillHero* record);

  // Carousel steps (CSkillUICarousel.cpp).
  bool _startStep(bool travelLeft);
  // The centre marker: pulsing but hidden at rest, stopped during a move.
  void _pulseMarker();
  void _stopMarker();
  int _recordIndex(unsigned tid) const;

  // Equip and back (CSkillUIEquip.cpp).
  void _unlock(const CTSkillHero& record);
  void _equipCentre(unsigned tid);
  void _stamp(const char* picture);
  void _back();

  // Input (CSkillUIInput.cpp).
  void _bindInput();
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(int key, engine::Event* event);
  void _release(engine::Sprite* button);

  int m_sceneId = 0;
  std::vector<CTSkillHero> m_records;  // by TID ascending
  std::deque<engine::Sprite*> m_carousel;  // left to right; the window owns the icons
  engine::Sprite* m_centre = nullptr;
  uint16_t m_spacing = 230;
  bool m_stepping = false;
  bool m_direction = false;  // true: icons travel left
  uint16_t m_stepDistance = 0;
  bool m_busy = false;
  bool m_dragging = false, m_dragged = false;
  float m_lastTouchX = 0.f;
  uint16_t m_equippedTid = 0;
  std::vector<engine::Sprite*> m_dots;
  engine::Sprite* m_marker = nullptr;

  engine::Sprite* m_bigPicture = nullptr;
  engine::Sprite* m_namePicture = nullptr;
  engine::LabelAtlas* m_power = nullptr;
  engine::Sprite* m_addWord = nullptr;
  CUILabel* m_description = nullptr;
  engine::Sprite* m_equipButton = nullptr;
  engine::Sprite* m_equipWord = nullptr;
  engine::SkeletonAnimation* m_glow = nullptr;
  engine::Sprite* m_stateWord = nullptr;
  engine::Sprite* m_priceCrystal = nullptr;
  engine::LabelAtlas* m_price = nullptr;
  engine::Sprite* m_back = nullptr;
  engine::Sprite* m_crystalFrame = nullptr;
  engine::Sprite* m_left = nullptr;
  engine::Sprite* m_right = nullptr;
  engine::Sprite* m_area = nullptr;  // the carousel's hit area, not drawn
  engine::ClippingNode* m_window = nullptr;
  engine::Sprite* m_stamps[2] = {};
  bool m_stampReady = true;
  engine::SkeletonAnimation* m_star = nullptr;
  std::deque<engine::Sprite*> m_clouds2, m_clouds1;

  CUIListeners m_listeners;
  engine::Sprite* m_pressed = nullptr;  // the button the current touch began on
  bool m_built = false;
  bool m_leaving = false;  // another screen was asked for: nothing more is answered
};

#pragma once
// The dragon upgrade dialog over the dragon screen: the dragon's picture, a
// two-by-two grid of attribute panels (attack, skill power, life, rage; a
// fifth for the awake attribute is built but stays hidden), the icon and text
// of the focused attribute and, at the bottom, the one-level upgrade button
// with its price, or the max-level mark. An upgrade raises the focused
// attribute one level for crystals. A to-top button is built but stays hidden.
// The dialog is modal: it swallows every touch and stops every key event.

#include <functional>
#include <string>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"
#include "game/ui/dialogs/LevelupAttribute.h"

namespace engine {
class Event;
class LabelAtlas;
class LayerColor;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class CHero;
class CNewbiUI;
class CUILabel;

class CLevelupUI : public CUIBaseLayer {
 public:
  // refresh runs after every upgrade request; heroTID: the dragon to upgrade.
  // Everything is built when the dialog enters the stage.
  static CLevelupUI* create(std::function<void()> refresh, int heroTID);

  void onEnter() override;
  void onExit() override;

  // The tutorial overlay of the dragon screen, with the two burst pictures
  // the dialog adds to it.
  void setNewbie(CNewbiUI* overlay);

  // --- display ---
  void changeAttackLevelupInfo();
  void changeSkillLevelupInfo();
  void changeLifeLevelupInfo();
  void changeSidewalkLevelupInfo();
  void changeAwakeLevelupInfo();
  void changeAttributeLevelupInfo();
  void changeAttributeInfo();
  void changeButton();

  // --- rules, for the focused attribute ---
  bool isTopLevel(CHero* hero) const;
  int getUpToLvCrystal(CHero* hero) const;
  int getUpToTopCrystal(CHero* hero) const;
  void levelUptoNext(CHero* hero) const;
  void levelUptoTop(CHero* hero) const;
  // Raises the focused attribute one level for its price.
  void levelupOnce();
  // Raises it to its top level at the discounted summed price (its button stays hidden).
  void leveluptoTop();
  // Both success pictures at rest.
  void onActionOver2();
  void newbieUIDoAction();
  void onNewbieUIActionOver();

  // What the dialog shows, for its tests.
  engine::Sprite* getPanel(LevelupAttribute attribute) const { return m_panels[static_cast<int>(attribute)]; }
  engine::Sprite* getSelectedPanel() const { return m_selectedPanel; }
  LevelupAttribute getSelectedAttribute() const;
  engine::Sprite* getDialog() const { return m_dialog; }
  engine::Sprite* getCloseButton() const { return m_closeButton; }
  engine::Sprite* getOneLevelButton() const { return m_oneLevelButton; }
  engine::LabelAtlas* getOneLevelPriceLabel() const { return m_oneLevelPriceLabel; }
  engine::Sprite* getTopButton() const { return m_topButton; }
  engine::Sprite* getAttributeIcon() const { return m_attributeIcon; }
  CUILabel* getAttributeInfo() const { return m_attributeInfo; }
  engine::Sprite* getDragonPicture() const { return m_dragonPicture; }
  engine::Sprite* getSuccessPicture(int k) const { return k == 0 ? m_successFront : m_successBack; }

 private:
  friend class engine::Creator;
  CLevelupUI() = default;

  void _build();
  void _buildBottomRow(const engine::Size& D);
  void _buildPanels(const engine::Size& D);
  engine::Sprite* _buildPanel(LevelupAttribute attribute, const engine::Vec2& position);
  // The dragon of the dialog in the profile, or null.
  CHero* _hero() const;
  void _refreshPanel(LevelupAttribute attribute);
  void _focus(engine::Sprite* panel);
  void _moveFocus(bool vertical);
  void _requestUpgrade();
  void _close(bool byKey);

  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(int code, engine::Event* event);

  std::function<void()> m_refreshCallback;
  int m_heroTID = 0;
  CNewbiUI* m_newbieUI = nullptr;
  CUIListeners m_listeners;
  bool m_built = false;
  bool m_closing = false;  // removed from its parent: nothing more is answered
  engine::LayerColor* m_dimLayer = nullptr;
  engine::Sprite* m_dialog = nullptr;
  engine::Sprite* m_closeButton = nullptr;
  engine::Node* m_pressedButton = nullptr;
  engine::Sprite* m_oneLevelButton = nullptr;
  engine::LabelAtlas* m_oneLevelPriceLabel = nullptr;
  engine::Sprite* m_topButton = nullptr;
  engine::LabelAtlas* m_topPriceLabel = nullptr;
  engine::Sprite* m_attributeIcon = nullptr;
  CUILabel* m_attributeInfo = nullptr;
  engine::Sprite* m_panels[kLevelupAttributeCount] = {};
  engine::Sprite* m_selectedPanel = nullptr;
  engine::Sprite* m_dragonPicture = nullptr;
  engine::Sprite* m_successFront = nullptr;
  engine::Sprite* m_successBack = nullptr;
};

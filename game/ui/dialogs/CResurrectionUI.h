#pragma once
// The revive dialog of a lost battle. Entering, it picks its step: the revive
// (step 5) while the profile holds a revive item, else the dragon upgrade
// (step 10). Confirming writes the step into the battle's revive code and
// runs the revive or the level-up callback; the back key or the hidden close
// mark gives up. The dialog itself uses nothing up: the battle's callbacks do.
// While it is open no touch and no key reaches the battle.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class CResurrectionUI : public CUIBaseLayer {
 public:
  static constexpr int kReviveStep = 5;
  static constexpr int kLevelUpStep = 10;

  // step: kept until the dialog enters, which chooses its own; the flag is not used.
  static CResurrectionUI* create(std::function<void()> revive, std::function<void()> giveUp,
                                 std::function<void()> levelUp, int step, bool unused);

  void onEnter() override;
  void onExit() override;

  // Type 1 builds the revive view (the question and the revive item's card)
  // while the profile holds a revive item; other types build nothing.
  void createUI(int type);
  // The level-up view: the notice that the dragon can be made stronger.
  void showLevelUpUI();

  int getStep() const { return m_step; }
  engine::Sprite* getConfirmButton() const { return m_confirm; }

 private:
  friend class engine::Creator;
  CResurrectionUI() = default;

  void _build();
  void _buildItemCard(engine::Sprite* card);
  bool _touchBegan(engine::Touch* touch);
  void _touchMoved(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _key(bool confirm, bool back, engine::Event* event);
  void _confirmStep();
  void _giveUp();
  // Runs the callback after the dialog has left its parent, keeping it alive meanwhile.
  void _close(const std::function<void()>& callback);

  CUIListeners m_listeners;
  std::function<void()> m_revive, m_giveUp, m_levelUp;
  int m_step = 0;
  engine::Node* m_panel = nullptr;
  engine::Sprite* m_close = nullptr;
  engine::Sprite* m_confirm = nullptr;
  engine::Sprite* m_effectWord = nullptr;
  engine::Sprite* m_beanWord = nullptr;
  engine::Sprite* m_pressed = nullptr;
  bool m_closed = false;  // a choice was made: nothing more is answered
};

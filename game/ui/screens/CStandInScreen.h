#pragma once
// A screen still to be built, shown as a captioned panel so that the game has
// no dead end: Enter, controller confirm or a touch starts the battle of the
// profile's selected stage, back opens the exit confirmation.

#include <string>

#include "game/ui/common/CUIBaseLayer.h"
#include "game/ui/common/CUIListeners.h"

class CStandInScreen : public CUIBaseLayer {
 public:
  void onEnter() override;
  void onExit() override;

  const std::string& getCaption() const { return m_caption; }

 protected:
  explicit CStandInScreen(std::string caption);

 private:
  void _startBattle();
  void _back(engine::Event* event);

  std::string m_caption;
  CUIListeners m_listeners;
  bool m_built = false;
  bool m_leaving = false;  // a battle was asked for: nothing more is answered
};

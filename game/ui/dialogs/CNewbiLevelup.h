#pragma once
// The tutorial's guided level-up overlay over a battle. For now a stand-in
// panel naming the tutorial table's "Levelup" record it shows; Enter or
// confirm closes it.

#include "game/ui/dialogs/CStandInDialog.h"

class CTNewbieLevelup;

class CNewbiLevelup : public CStandInDialog {
 public:
  // Null when the tutorial table has no "Levelup" record with that id.
  static CNewbiLevelup* create(unsigned id);

  const CTNewbieLevelup* getRecord() const { return m_record; }

 private:
  friend class engine::Creator;
  CNewbiLevelup() = default;
  const CTNewbieLevelup* m_record = nullptr;
};

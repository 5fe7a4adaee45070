#pragma once
// The tutorial overlay that screens add at their guided statuses. For now a
// stand-in: it draws nothing and counts the guided actions the host reports
// through callbackEnd(); it keeps the host's callback for the overlay proper.

#include <functional>

#include "game/ui/common/CUIBaseLayer.h"

class CNewbiUI : public CUIBaseLayer {
 public:
  // Hosts add it at z kZOrder with tag kTag and find it again by the tag.
  static constexpr int kZOrder = 10000;
  static constexpr int kTag = 12000;

  static CNewbiUI* create();

  // The host's own function the overlay runs when its step needs the host.
  void setHostCallback(std::function<void()> callback) { m_hostCallback = std::move(callback); }
  const std::function<void()>& getHostCallback() const { return m_hostCallback; }

  // The host reports that the guided action of the current step was done.
  void callbackEnd() { ++m_endCalls; }
  int getEndCalls() const { return m_endCalls; }

  // The step of the current talk list, from 1.
  int getDialogStep() const { return m_dialogStep; }
  void setDialogStep(int step) { m_dialogStep = step; }

 private:
  friend class engine::Creator;
  CNewbiUI() = default;

  std::function<void()> m_hostCallback;
  int m_endCalls = 0;
  int m_dialogStep = 1;
};

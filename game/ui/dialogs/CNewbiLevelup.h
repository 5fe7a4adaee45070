#pragma once
// The guided level-up over the first battle: the battle is paused while one
// "Levelup" record of the tutorial table shows its guide (a picture, arrows,
// a drawn hand, a lit touch target over a battle button, a full energy or
// awake gauge). Touching the target, or touching anywhere and confirming when
// the guide has a picture, resumes the battle and closes the guide; a touch
// on the target also goes on to the button under it.

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class CTNewbieLevelup;
class INewbieGuideBattle;

class CNewbiLevelup : public engine::Layer {
 public:
  // The battle adds it to its heads-up layer at this z.
  static constexpr int kZOrder = 1000;
  static constexpr const char* kTarget = "touch_panel";

  // Null when the tutorial table has no "Levelup" record with that id. The
  // battle must outlive the dialog.
  static CNewbiLevelup* create(unsigned id, INewbieGuideBattle* battle);

  void onEnter() override;
  void onExit() override;

  // Installs (true) or removes (false) the touch listener: one touch at a
  // time, swallowing only what it claims, before the battle's own.
  void setTouchEnble(bool on);
  // The lit target: a dark cover with a hole of the rect's side around the
  // rect's origin, a glow over the hole and the invisible touch target.
  engine::Node* createPanel(const engine::Rect& target);

  const CTNewbieLevelup* getRecord() const { return m_record; }
  // The guide picture, null when the record names none.
  engine::Sprite* getGuidePicture() const { return m_picture; }

 private:
  friend class engine::Creator;
  CNewbiLevelup() = default;
  ~CNewbiLevelup() override;

  void _runEffects();
  void _effect(const std::string& name, const std::vector<std::string>& args);
  bool _touchBegan(engine::Touch* touch);
  void _touchEnded(engine::Touch* touch);
  void _confirm(engine::Event* event);
  engine::Node* _target() const;
  // Resumes the battle and leaves.
  void _close();

  const CTNewbieLevelup* m_record = nullptr;
  INewbieGuideBattle* m_battle = nullptr;
  engine::Sprite* m_picture = nullptr;
  engine::RefPtr<engine::EventListenerController> m_controllerListener;
  engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
  bool m_closed = false;
};

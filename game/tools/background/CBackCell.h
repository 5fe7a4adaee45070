#pragma once
// One picture of the background table, placed on the tool's canvas or shown
// in a picker list: its sprite at the origin, its horizontal speed and name.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

namespace engine {
namespace ui {
class EditBox;
}
}  // namespace engine

class CTFBImage;

class CBackCell : public engine::Layer {
 public:
  // Null, with a log line, when the "back" or "cell" record is missing or its
  // picture cannot be loaded. A list cell shows the picture at the record's
  // "toTableScale"; a placed one at full size.
  static CBackCell* createBack(unsigned tid, bool forList);
  static CBackCell* createCell(unsigned tid, bool forList);

  const std::string& name() const { return m_name; }
  void setName(const std::string& name) { m_name = name; }
  float speed() const { return m_speed; }
  void setSpeed(float speed) { m_speed = speed; }
  bool isExpanded() const { return m_expanded; }
  void setExpanded(bool expanded) { m_expanded = expanded; }
  bool isShown() const { return m_shown; }
  void setShown(bool shown) { m_shown = shown; }

  // Which of its row's edit boxes a box is. The boxes are only compared,
  // never reached through: a row rebuilt gives the cell its new ones.
  enum class Field { None, Speed, Name, Order };
  void setBoxes(const engine::ui::EditBox* speed, const engine::ui::EditBox* name, const engine::ui::EditBox* order);
  Field fieldOf(const engine::ui::EditBox* box) const;
  // The row label that shows the name.
  engine::Label* nameLabel() const { return m_nameLabel.get(); }
  void setNameLabel(engine::Label* label) { m_nameLabel = label; }

  // Names come from one counter for the whole process: the first cell is "1".
  static void resetNamesForTests();

 private:
  friend class engine::Creator;
  CBackCell();
  static CBackCell* fromRecord(const CTFBImage* record, const char* kind, unsigned tid, bool forList);
  bool initWithPicture(const std::string& file, float listScale, bool forList);

  std::string m_name;
  float m_speed = 0.f;
  bool m_expanded = false;
  bool m_shown = true;
  const engine::ui::EditBox* m_speedBox = nullptr;
  const engine::ui::EditBox* m_nameBox = nullptr;
  const engine::ui::EditBox* m_orderBox = nullptr;
  engine::RefPtr<engine::Label> m_nameLabel;
};

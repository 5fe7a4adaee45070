/*
 * Finds the battle an object lives in by looking at most two parents up, and derives the scenery
 * and battle rectangles from the visible rectangle and the field size.
 */
#include "game/battle/objects/CFSBattleField.h"

#include "game/battle/objects/CFSObject.h"
#include "game/ui/common/CVisibleRect.h"

CFSBattleField* CFSBattleField::of(const CFSObject* object) {
  const engine::Node* parent = object->getParent();
  if (!parent) return nullptr;
  if (auto* field = dynamic_cast<CFSBattleField*>(const_cast<engine::Node*>(parent))) return field;
  return dynamic_cast<CFSBattleField*>(parent->getParent());
}

engine::Rect CFSBattleField::getContentRect() const {
  return engine::Rect(CVisibleRect::getVisibleRect().origin, getBattleContentSize());
}

const engine::Rect& CFSBattleField::getBattleArea() {
  if (!m_battleAreaKnown) {
    const engine::Size visible = CVisibleRect::getVisibleRect().size;
    const engine::Size field = getBattleContentSize();
    // Half the surplus goes on each side: a 960x800 field over a 960x640 view gives y from -80 to
    // 720.
    m_battleArea = engine::Rect(-(field.width - visible.width) / 2.f, -(field.height - visible.height) / 2.f,
                                field.width, field.height);
    m_battleAreaKnown = true;
  }
  return m_battleArea;
}

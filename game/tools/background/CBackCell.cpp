/*
 * Builds a picture cell from a background table record: the factories look up the record,
 * fromRecord() refuses a missing one, and initWithPicture() loads the sprite and sizes the cell to
 * it. The cell also remembers its row's edit boxes so that fieldOf() can tell which one an event
 * came from.
 */
#include "game/tools/background/CBackCell.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "game/data/FightBackCellTable.h"

using namespace engine;

namespace {
int g_cellsMade = 0;

}  // namespace

CBackCell* CBackCell::fromRecord(const CTFBImage* record, const char* kind, unsigned tid, bool forList) {
  if (!record) {
    engine::log("TOOL", "no %s record %u", kind, tid);
    return nullptr;
  }
  auto* cell = engine::create<CBackCell>();
  if (cell && cell->initWithPicture(record->m_imageName, record->m_toTableScale, forList)) return cell;
  engine::log("TOOL", "the %s record %u has no picture \"%s\"", kind, tid, record->m_imageName.c_str());
  return nullptr;
}

// The number is taken before the picture loads, so a cell whose picture fails still uses one up; a
// missing record does not.
CBackCell::CBackCell() : m_name(std::to_string(++g_cellsMade)) {}

void CBackCell::resetNamesForTests() { g_cellsMade = 0; }

bool CBackCell::initWithPicture(const std::string& file, float listScale, bool forList) {
  Sprite* picture = Sprite::create(file);
  if (!picture) return false;
  setAnchorPoint(Vec2(0, 0));
  picture->setAnchorPoint(Vec2(0, 0));
  picture->setPosition(Vec2(0, 0));
  Size size = picture->getContentSize();
  if (forList) {
    picture->setScale(listScale);
    // Scaling the sprite leaves the cell's own size alone, so it is worked out here: 200 by 100 at
    // 0.5 gives 100 by 50.
    size = Size(size.width * listScale, size.height * listScale);
  }
  addChild(picture);
  setContentSize(size);
  return true;
}

CBackCell* CBackCell::createBack(unsigned tid, bool forList) {
  return fromRecord(CTFBCellManager::instance()->m_backMap.find(tid), "back", tid, forList);
}

CBackCell* CBackCell::createCell(unsigned tid, bool forList) {
  return fromRecord(CTFBCellManager::instance()->m_cellMap.find(tid), "cell", tid, forList);
}

void CBackCell::setBoxes(const ui::EditBox* speed, const ui::EditBox* name, const ui::EditBox* order) {
  m_speedBox = speed;
  m_nameBox = name;
  m_orderBox = order;
}

CBackCell::Field CBackCell::fieldOf(const ui::EditBox* box) const {
  // Boxes not yet set are null too, so without this test a null box would match m_speedBox and
  // count as Speed.
  if (!box) return Field::None;
  if (box == m_speedBox) return Field::Speed;
  if (box == m_nameBox) return Field::Name;
  if (box == m_orderBox) return Field::Order;
  return Field::None;
}

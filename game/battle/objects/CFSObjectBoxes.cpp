// The collision box lists of a battle object.

#include "engine/base/Random.h"
#include "game/battle/objects/CFSObject.h"
#include "game/data/Expressions.h"
#include "game/data/XmlValues.h"

using engine::Vec2;

namespace {

// A box with a hurt ratio of 0 or less, or one that isZero reports, takes no part in contacts.
bool isActive(const CCollideOBB* box) { return box->getHurtRatio() > 0.f && !box->isZero(); }

// One counter for all objects, so a change in one also outdates results worked out for the others.
uint64_t g_boxGeneration = 0;

}  // namespace

uint64_t CFSObject::getBoxGeneration() { return g_boxGeneration; }

void CFSObject::noteBoxesChanged() { ++g_boxGeneration; }

// "obb(0,0,40,20)" with key "idle" adds a 40 by 20 box to that list, unrotated and with hurt ratio
// 1. Items with fewer than four arguments are skipped. The list is created if needed but does not
// become the current one; setOBBList does that.
void CFSObject::addCollide(const std::string& descriptor, const std::string& key, int tag, bool penetrate,
                           const Vec2& anchor) {
  noteBoxesChanged();
  ExpItemMap items;
  _expressions(descriptor.c_str(), items);
  auto range = items.equal_range("obb");
  for (auto it = range.first; it != range.second; ++it) {
    const ExpArgs& args = it->second;
    if (args.size() < 4) continue;
    float rotation = 0.f, hurt = 1.f;
    int index = 0;
    // Copied afresh for each item, so a "key" option redirects its own box only.
    std::string listKey = key;
    // The options are one argument that is itself a list of expressions, so they are read only
    // when there are exactly five.
    if (args.size() == 5) {
      ExpItemMap options;
      _expressions(args[4].c_str(), options);
      for (const auto& option : options) {
        if (option.second.empty()) continue;
        if (option.first == "rotation") rotation = xmlToFloat(option.second[0].c_str());
        else if (option.first == "hurt") hurt = xmlToFloat(option.second[0].c_str());
        else if (option.first == "key") listKey = option.second[0];
        else if (option.first == "index") index = xmlToInt(option.second[0].c_str());
      }
    }
    auto f = [&args](size_t i) { return xmlToFloat(args[i].c_str()); };
    auto* box = new CCollideOBB(f(0), f(1), f(2), f(3));
    m_obbLists[listKey].push_back(box);
    box->setName(listKey);
    box->setTag(tag);
    box->setAnchor(anchor);
    box->setPenetrate(penetrate);
    box->setRotation(rotation);
    box->setHurtRatio(hurt);
    box->setIndex(index);
  }
}

// Climbs two levels, from the object to its holder and on to the holder's parent.
bool CFSObject::_boxOrigin(Vec2& origin) const {
  const engine::Node* holder = getParent();
  const engine::Node* field = holder ? holder->getParent() : nullptr;
  if (!field) return false;
  origin = field->getPosition();
  return true;
}

void CFSObject::updateOBB(float) {
  noteBoxesChanged();
  Vec2 origin;
  // Outside a battle the boxes keep the corners they had.
  if (m_curOBB->empty() || !_boxOrigin(origin)) return;
  const engine::AffineTransform toWorld = getNodeToWorldAffineTransform();
  for (CCollideOBB* box : *m_curOBB) box->update(origin, toWorld);
}

void CFSObject::updateABB(float) {
  noteBoxesChanged();
  for (CCollideOBB* box : *m_curOBB) box->updateABB();
}

CCollideOBB* CFSObject::getCollide(int i) const {
  return i >= 0 && i < int(m_curOBB->size()) ? (*m_curOBB)[i] : nullptr;
}

CCollideOBB* CFSObject::getCollideWithTag(int tag) const {
  for (CCollideOBB* box : *m_curOBB) {
    if (box->getTag() == tag) return box;
  }
  return nullptr;
}

// Erasing shifts the boxes behind, so indices taken earlier for getCollide no longer hold.
void CFSObject::removeCollideWithTag(int tag) {
  noteBoxesChanged();
  OBBList& list = *m_curOBB;
  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->getTag() == tag) {
      m_removedOBBs.push_back(*it);
      it = list.erase(it);
    } else {
      ++it;
    }
  }
}

// Stops at the first pair in list order, which need not be the one with the highest hurt ratio.
bool CFSObject::isCollide(const CFSObject* other, SOBBResult& result, bool wantPoint) const {
  if (!other || m_curOBB->empty() || other->m_curOBB->empty()) return false;
  const OBBList& mine = *m_curOBB;
  const OBBList& theirs = *other->m_curOBB;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (!isActive(mine[i])) continue;
    for (size_t j = 0; j < theirs.size(); ++j) {
      if (!isActive(theirs[j]) || !mine[i]->isCollide(*theirs[j], result, wantPoint)) continue;
      // Inert boxes are skipped but still counted, so these indices fit getCollide.
      result.m_index1 = int(i);
      result.m_index2 = int(j);
      result.m_obb1 = mine[i];
      result.m_obb2 = theirs[j];
      // Both ratios count: 0.5 against 2 gives 1.
      result.m_hurt = mine[i]->getHurtRatio() * theirs[j]->getHurtRatio();
      return true;
    }
  }
  return false;
}

bool CFSObject::isToBalanceLineY(float y, int i) const {
  const CCollideOBB* box = getCollide(i);
  return box && box->isToBalanceLineY(y);
}

// Gives the zero vector when there is no such box, which a caller cannot tell from a box centred
// there.
Vec2 CFSObject::getCollideCentrePosition(int i) const {
  const CCollideOBB* box = getCollide(i);
  return box ? box->getCenterPoint() : Vec2();
}

Vec2 CFSObject::getCollideHurtMaxCentrePosition() const {
  const CCollideOBB* best = nullptr;
  for (const CCollideOBB* box : *m_curOBB) {
    // The strict comparison lets the first of equal boxes win: ratios 1, 2, 2 pick the second box.
    if (box->getHurtRatio() > 0.f && (!best || box->getHurtRatio() > best->getHurtRatio())) best = box;
  }
  return best ? best->getCenterPoint() : Vec2();
}

Vec2 CFSObject::getCollideHurtCentrePosition() const {
  for (const CCollideOBB* box : *m_curOBB) {
    if (box->getHurtRatio() > 0.f) return box->getCenterPoint();
  }
  return Vec2();
}

// Does not clear out first: with three boxes in it already and two added, the result is 5.
size_t CFSObject::getCurAllHurtCollide(std::vector<CCollideOBB*>& out) const {
  for (CCollideOBB* box : *m_curOBB) {
    if (box->getHurtRatio() > 0.f) out.push_back(box);
  }
  return out.size();
}

Vec2 CFSObject::getRandCollideHurtCentrePosition() const {
  long count = 0;
  for (const CCollideOBB* box : *m_curOBB) count += box->getHurtRatio() > 0.f;
  if (count == 0) return Vec2();
  long pick = engine::globalRandom().nextLong() % count;
  for (const CCollideOBB* box : *m_curOBB) {
    // The pick counts down only on boxes with a ratio above 0, because the test before it cuts the
    // expression short. With ratios 0, 1, 1 and pick 1, the second box lowers it to 0 and the
    // third is returned.
    if (box->getHurtRatio() > 0.f && pick-- == 0) return box->getCenterPoint();
  }
  return Vec2();
}

bool CFSObject::isOBBList(const std::string& name) const { return !name.empty() && m_obbLists.count(name) > 0; }

// False also when the list is already current, and then nothing is refreshed.
bool CFSObject::setOBBList(const std::string& name, bool refresh) {
  if (name == m_curOBBName) return false;
  auto it = m_obbLists.find(name);
  if (it == m_obbLists.end()) return false;
  noteBoxesChanged();
  // Elements of a std::map stay in place when others are inserted, so the pointer survives later
  // addCollide calls.
  m_curOBB = &it->second;
  m_curOBBName = name;
  // Without a refresh the list has the corners and bounds from when it was last current, since the
  // update methods touch the current list alone.
  if (refresh) {
    updateOBB(0.f);
    updateABB(0.f);
  }
  return true;
}

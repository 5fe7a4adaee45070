/*
 * Runs a bullet whose picture is a skeletal animation. Creation reads the table record and sets
 * the starting boxes; entering the battle then builds the armature, at once if its data is loaded
 * and otherwise from the loader's callback. From then on the animation's frame events choose which
 * box list is current, so collision follows the movement being played.
 */
#include "game/battle/objects/CFSBulletArmature.h"

#include "engine/base/Create.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/data/BulletTable.h"

CFSBulletArmature* CFSBulletArmature::create(unsigned tid) {
  const CTBulletArmature* record = CTBulletManager::instance()->m_armatureMap.find(tid);
  return record ? engine::create<CFSBulletArmature>(record) : nullptr;
}

bool CFSBulletArmature::init(const CTBulletArmature* record) {
  if (!CFSObject::init()) return false;
  m_record = record;
  _initRecord(float(record->m_Hurt), record->m_AbsorbEN, record->m_CollidesExps, "atk0", 0,
              engine::Vec2(0.f, 0.5f));
  setOBBList("atk0", true);
  m_followLauncher = true;
  return true;
}

void CFSBulletArmature::onEnter() {
  CFSBaseBullet::onEnter();
  // A bullet that enters again keeps the armature it already has.
  if (m_armature) return;
  auto* data = engine::ArmatureDataManager::instance();
  if (data->isFileLoaded(m_record->m_ExportJsonPath)) {
    _loadEnter(0.f);
  } else {
    data->addArmatureFileInfoAsync(m_record->m_ExportJsonPath, this, [this](float progress) { _loadEnter(progress); });
  }
}

// The progress value is ignored; the armature check makes repeated callbacks harmless, as only the
// first successful one builds anything.
void CFSBulletArmature::_loadEnter(float) {
  // A load that finishes after the bullet left the battle is not wanted.
  if (m_armature || !CFSBattleField::of(this)) return;
  engine::Armature* armature = engine::Armature::create(m_record->m_ArmatureName);
  if (!armature) return;
  // A bullet on the dragon's clock hands that clock to its armature too, so that the animation
  // keeps pace with the bullet during bullet time.
  if (m_timeFlag && m_heroActionManager && m_heroScheduler) {
    armature->setActionManager(m_heroActionManager);
    armature->setScheduler(m_heroScheduler);
  }
  m_armature = armature;
  addChild(armature);
  armature->setPosition(engine::Vec2(0.f, 0.f));
  armature->getAnimation()->play("attack01");
  armature->getAnimation()->setFrameEventCallFunc(
      [this](engine::ArmatureBone* bone, const std::string& event, int origin, int current) {
        _backFrameEvent(bone, event, origin, current);
      });
}

void CFSBulletArmature::_backFrameEvent(engine::ArmatureBone*, const std::string& event, int, int) {
  if (event.find("attack") == std::string::npos && event.find("atk") == std::string::npos) return;
  // The whole event name is the list name, so "atk1" selects the list "atk1".
  setOBBList(event, true);
}

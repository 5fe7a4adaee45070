/*
 * Binds the kind names that levels and skills ask for to functions that build the matching battle
 * object from an int. Those functions share one signature, so table-driven kinds, kinds that
 * ignore the int and kinds that read it as a dragon type can sit in the same registry. Each
 * registration also carries a form, which must suit the way the kind is requested. Creating an
 * enemy does more than build it: it also reaches into the running battle for the hit point scale
 * and the boss panel.
 */
#include "game/battle/scene/LevelKinds.h"

#include "game/battle/objects/CFBulletBezier.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSBulletArmature.h"
#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/objects/CFSBulletExplosion.h"
#include "game/battle/objects/CFSBulletLaser.h"
#include "game/battle/objects/CFSBulletSet.h"
#include "game/battle/objects/CFSBulletShot.h"
#include "game/battle/objects/CFSBulletSpiral.h"
#include "game/battle/objects/CFSBulletStrafe.h"
#include "game/battle/objects/CFSBulletTracking.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/battle/objects/CFSEmitter.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/CFSLaserGun.h"
#include "game/battle/objects/CFSLaserNet.h"
#include "game/battle/objects/CFSLaserRod.h"
#include "game/battle/objects/CFSMeteo.h"
#include "game/battle/objects/CFSNeedle.h"
#include "game/battle/objects/CFSPinboard.h"
#include "game/battle/objects/CFSSoil.h"
#include "game/battle/objects/CFSTorch.h"
#include "game/battle/objects/CWarnMeteo.h"
#include "game/battle/objects/HeroPhantom.h"
#include "game/battle/objects/OlderSkillProjectiles.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/skills/AreaSpecials.h"
#include "game/battle/skills/SkillKinds.h"

namespace {

// Turns a signed id into the unsigned one that T::create takes. Negative ids must be refused
// first: -1 would otherwise become 4294967295 and be looked up as a real id. Callers therefore
// have to expect null.
template <class T>
CFSObject* make(int id) {
  return id < 0 ? nullptr : T::create(unsigned(id));
}

// The kinds made without a table id.
template <class T>
CFSObject* makePlain(int) {
  // The int is ignored, so even a negative id yields an object here, unlike with make.
  return T::create();
}

// The energy blast's light; the skills make it with id 0.
CFSObject* makeQigong(int) { return aoe_qigong::create("corselet1.jpg"); }

// The awake wave of the dragon kind the id names.
CFSObject* makeAwakeWave(int kind) { return aoe_Awake::create(aoe_Awake::pictureFor(kind)); }

// Here the int is a dragon type rather than a table id. The range is checked before the cast, so
// DRAGON_FIRE and DRAGON_DARK must remain the first and last values of the enum; a type added
// outside them would yield null.
CFSObject* makePhantom(int kind) {
  return kind < DRAGON_FIRE || kind > DRAGON_DARK ? nullptr : HeroPhantom::create(DragonType(kind));
}

// An enemy's hit points follow the level's "BaseHPScale"; a boss gets its
// health panel.
CFSObject* makeEnemy(int id) {
  CFSEnemy* enemy = id < 0 ? nullptr : CFSEnemy::create(unsigned(id));
  CFightScene* battle = CFightScene::instance();
  // Without a running battle the enemy is still returned, with its hit points unscaled and no boss
  // panel; a null enemy is passed on as null.
  if (!enemy || !battle) return enemy;
  enemy->ScaleBaseHP(battle->getBaseHPScale());
  // This follows the scaling, so that the panel is made for a boss that already has its final hit
  // points.
  if (enemy->isBoss()) battle->_createBossHP(enemy);
  return enemy;
}

}  // namespace

// The strings are lookup keys, so renaming one here breaks whatever asks for it by the old name.
// The skill kinds use the skillkind constants instead, which keeps the skills and this list in
// step.
void registerLevelKinds() {
  registerFightKind("bullet_common", make<CFSBulletCommon>, FightKindForm::Bullet);
  registerFightKind("bullet_shot", make<CFSBulletShot>, FightKindForm::Bullet);
  registerFightKind("bullet_set", make<CFSBulletSet>, FightKindForm::Bullet);
  registerFightKind("bullet_spiral", make<CFSBulletSpiral>, FightKindForm::Bullet);
  registerFightKind("bullet_tracking", make<CFSBulletTracking>, FightKindForm::Bullet);
  registerFightKind("bullet_explosion", make<CFSBulletExplosion>, FightKindForm::Bullet);
  registerFightKind("bullet_strafe", make<CFSBulletStrafe>, FightKindForm::Bullet);
  registerFightKind("bullet_bezier", make<CFBulletBezier>, FightKindForm::Bullet);
  registerFightKind("bullet_armature", make<CFSBulletArmature>, FightKindForm::Bullet);
  registerFightKind("bullet_laser", make<CFSBulletLaser>, FightKindForm::Bullet);
  // What the dragon skills spawn.
  registerFightKind(skillkind::kWheel, makePlain<CFSWheel>, FightKindForm::Id);
  registerFightKind(skillkind::kSwordTrail, makePlain<CFSSwordTrail>, FightKindForm::Id);
  registerFightKind(skillkind::kTornado, makePlain<CFSTornado>, FightKindForm::Id);
  registerFightKind(skillkind::kThunder, makePlain<CFSThunder>, FightKindForm::Id);
  registerFightKind(skillkind::kThunderBall, makePlain<CFSThunderBall>, FightKindForm::Id);
  registerFightKind(skillkind::kThunderFrame, makePlain<CFSThunderFrame>, FightKindForm::Id);
  registerFightKind(skillkind::kSanDanBo, makePlain<CFSSanDanBo>, FightKindForm::Id);
  registerFightKind(skillkind::kYuanQiDan, makePlain<CFSYuanQiDan>, FightKindForm::Id);
  registerFightKind(skillkind::kHeroPhantom, makePhantom, FightKindForm::Id);
  // Class and kind names do not pair up by sound: this kind makes CFSThunderExplore, while
  // kThunderExplore below makes aoe_ThunderExplore.
  registerFightKind(skillkind::kBodyBomb, makePlain<CFSThunderExplore>, FightKindForm::Id);
  registerFightKind(skillkind::kHailstone, makePlain<CFSHailstone>, FightKindForm::Id);
  registerFightKind(skillkind::kIceShockwave, makePlain<CFSIceShockwave>, FightKindForm::Id);
  registerFightKind(skillkind::kBlackHole, makePlain<CFSBlackHole>, FightKindForm::Id);
  registerFightKind(skillkind::kBlackDragonTrack, makePlain<CFSBlackDragonTrack>, FightKindForm::Id);
  registerFightKind(skillkind::kFireWall, makePlain<CFSFileWall>, FightKindForm::Id);
  registerFightKind(skillkind::kFireBall, makePlain<CFSFileBall>, FightKindForm::Id);
  registerFightKind(skillkind::kFireExplore, makePlain<CFSFileExplore>, FightKindForm::Id);
  registerFightKind(skillkind::kQigong, makeQigong, FightKindForm::Id);
  registerFightKind(skillkind::kThunderExplore, makePlain<aoe_ThunderExplore>, FightKindForm::Id);
  registerFightKind(skillkind::kAwakeWave, makeAwakeWave, FightKindForm::Id);
  // The torch takes the Bullet form like the kinds at the top, although it stands among the
  // level's objects.
  registerFightKind("bullet_torch", make<CFSTorch>, FightKindForm::Bullet);
  registerFightKind("enemy", makeEnemy, FightKindForm::Id);
  registerFightKind("barrier_warnMeteo", make<CWarnMeteo>, FightKindForm::Id);
  registerFightKind("barrier_meteo", make<CFSMeteo>, FightKindForm::Id);
  registerFightKind("barrier_needle", make<CFSNeedle>, FightKindForm::Id);
  // The pinboard, the soil and the emitter take nothing from the id, while the other barriers need
  // one that is not negative.
  registerFightKind("barrier_pinboard", makePlain<CFSPinboard>, FightKindForm::Id);
  registerFightKind("barrier_soil", makePlain<CFSSoil>, FightKindForm::Id);
  registerFightKind("barrier_emitter", makePlain<CFSEmitter>, FightKindForm::Id);
  registerFightKind("barrier_laserRod", make<CFSLaserRod>, FightKindForm::Id);
  registerFightKind("barrier_laserNet", make<CFSLaserNet>, FightKindForm::Id);
  registerFightKind("barrier_laserGun", make<CFSLaserGun>, FightKindForm::Id);
  registerFightKind("drop", make<CFSDrop>, FightKindForm::Id);
  // Gold is the one kind registered with the Gold form, though it is built from an id like the
  // drop.
  registerFightKind("gold", make<CFSBaseGold>, FightKindForm::Gold);
}

/*
 * Gives the Skill12 show other glyphs and parameter numbers by changing a copy of its shape, and
 * swaps the final blast for kBodyBomb, removed after 0.72 s.
 */
#include "game/battle/skills/Skill3.h"

#include "game/battle/skills/SkillKinds.h"

namespace {

// The blast's nine frames at 0.08 s.
constexpr float kBlastLife = 0.72f;

SkillCast::Shape shape() {
  SkillCast::Shape s = Skill12::thunderShape();
  s.glyphs = {"skillname/shan_s3.png", "skillname/dian_s3.png", "skillname/lei_s3.png", "skillname/bao_s3.png",
              "skillname/tanhao_s3.png"};
  s.paramSkill = 2;
  s.bonusDragon = 2;
  return s;
}

}  // namespace

Skill3::Skill3(CFSBaseHero* hero) : Skill12(hero, shape(), skillkind::kBodyBomb, kBlastLife) {}

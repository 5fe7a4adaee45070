/*
 * Describes each dragon attribute as one table row of pictures and CHero member functions, so that
 * a caller can show or raise an attribute without a switch of its own. The remaining functions
 * turn values and prices into what the player reads, and they cut off digits instead of rounding.
 */
#include "game/ui/dialogs/LevelupAttribute.h"

#include <cstdio>
#include <cstring>

#include "game/profile/Hero.h"

namespace {

// The rows must stand in the order of LevelupAttribute, because the enum value is the index: RAGE
// is 3 and takes the fourth row. The lambdas bring getters of different names to one signature
// returning double.
const LevelupAttributeInfo kAttributes[kLevelupAttributeCount] = {
    {"attackicon.png", "attackword.png", "attacklevelup.png", &CHero::getHurtLv, &CHero::isTopLevelHurt,
     &CHero::getHurtUpToLvCrystal, &CHero::getHurtUpToTopCrystal, &CHero::levelUptoNextHurt,
     &CHero::levelUptoTopHurt, &CHero::getHurtLvInfo,
     [](CHero& h, bool next) -> double { return next ? h.getHurtUPfromTHeroInit() : h.getHurt(); }},
    {"skillicon2.png", "skillpowerword.png", "skilllevelup.png", &CHero::getSkillpowerLv,
     &CHero::isTopLevelSkillpower, &CHero::getSkillUpToLvCrystal, &CHero::getSkillUpToTopCrystal,
     &CHero::levelUptoNextSkillpower, &CHero::levelUptoTopSkillpower, &CHero::getSkillpowerLvInfo,
     [](CHero& h, bool next) -> double { return next ? h.getSkillUPpowerfromTHeroInit() : h.getskillpower(); }},
    {"lifeicon.png", "lifeword.png", "lifelevelup.png", &CHero::getHPLv, &CHero::isTopLevelHP,
     &CHero::getHPUpToLvCrystal, &CHero::getHPUpToTopCrystal, &CHero::levelUptoNextHP, &CHero::levelUptoTopHP,
     &CHero::getHPLvInfo, [](CHero& h, bool next) -> double { return next ? h.getHPUPfromTHeroInit() : h.getHP(); }},
    {"rageicon.png", "ragetiemword.png", "ragelevelup.png", &CHero::getSidewalkLv, &CHero::isTopLevelSidewalk,
     &CHero::getSidewalkUpToLvCrystal, &CHero::getSidewalkUpToTopCrystal, &CHero::levelUptoNextSidewalk,
     &CHero::levelUptoTopSidewalk, &CHero::getSidewalkLvInfo,
     [](CHero& h, bool next) -> double { return next ? h.getSidewalkUPfromTHeroInit() : h.getsidewalkTime(); }},
    {"awakeicon.png", "awaketiemword.png", "awakelevelup.png", &CHero::getAwakeLv, &CHero::isTopLevelAwake,
     &CHero::getAwakeUpToLvCrystal, &CHero::getAwakeUpToTopCrystal, &CHero::levelUptoNextAwake,
     &CHero::levelUptoTopAwake, &CHero::getAwakeLvInfo,
     [](CHero& h, bool next) -> double { return next ? h.getAwakeUPfromTHeroInit() : h.getBall(); }},
};

}  // namespace

// The index is not checked, so the argument must be one of the five enumerators.
const LevelupAttributeInfo& levelupAttribute(LevelupAttribute attribute) {
  return kAttributes[static_cast<int>(attribute)];
}

std::string oneDecimalText(float value) {
  // The longest finite float needs 39 digits before the point and six after it, which fits in 64
  // characters. For 3.99 the text "3.990000" is cut to "3.9".
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  // Keep one digit after the point, however many come before it.
  if (char* point = std::strchr(text, '.'); point && point[1] != '\0') point[2] = '\0';
  return text;
}

std::string levelupValueText(LevelupAttribute attribute, double value) {
  switch (attribute) {
    case LevelupAttribute::SKILL: {
      // Single precision matters before the cut: 0.29 gives 29 here, while the same product in
      // double falls just below 29 and would be cut to 28.
      const float percent = static_cast<float>(value) * 100.f;
      return std::to_string(static_cast<int>(percent));
    }
    case LevelupAttribute::RAGE:
    case LevelupAttribute::AWAKE:
      return oneDecimalText(static_cast<float>(value));
    default:
      return std::to_string(static_cast<int>(value));
  }
}

// A price of 99 becomes 79.2 and is cut to 79.
int discountedToTopPrice(int price) { return static_cast<int>(static_cast<float>(price) * 0.8f); }

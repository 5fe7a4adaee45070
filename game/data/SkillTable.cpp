/*
 * Loads the skill records, whose parameters are a list of variable length identified by position
 * alone.
 */
#include "game/data/SkillTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTSkillHero::load(const TiXmlNode* node) {
  // clang-format off
  F(Image); F(ImageRole); F(ImageShow); F(Addword); F(UnlockType); F(UnlockCrystal); F(NeedEN); F(Name);
  F(NameImage); F(Explain); F(ActorID); F(power); F(additionToSkill); F(additionToHero);
  // clang-format on
  const TiXmlNode* params = node->FirstChild("Param");
  // Only the first "Param" child is used, and it must be an element. The names of its children are
  // ignored: texts "1.5", none and "2" give {1.5, 0, 2}, so later parameters keep their index.
  if (params && params->ToElement()) {
    for (const TiXmlElement* p = params->FirstChildElement(); p; p = p->NextSiblingElement()) {
      // An empty parameter keeps its place, as 0.
      const TiXmlNode* text = p->FirstChild();
      m_Param.push_back(text ? xmlToFloat(text->Value()) : 0.0f);
    }
  }
  return true;
}

bool SortByTid2(const CTSkillHero& a, const CTSkillHero& b) { return a.TID < b.TID; }

bool CTSkillHeroManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "Skill", m_skillMap);
  return true;
}

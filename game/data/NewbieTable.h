#pragma once
// "xml/newbie.xml": the tutorial's pictures, the guided level-up steps of the
// first battles and the talks of the guided screens.

#include <string>
#include <vector>

#include "game/data/Expressions.h"
#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTNewbieJumpTalk : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  std::string m_TextureFilePath;
  std::string m_content;
};

class CTNewbieJumpEnemy : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  CXmlPointF m_AnchorPoint;
};

// A record of a picture alone ("jump_hero", "jump_sweat", "jump_back").
class CTNewbieJumpPicture : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
};
typedef CTNewbieJumpPicture CTNewbieJumpHero;
typedef CTNewbieJumpPicture CTNewbieJumpSweat;
typedef CTNewbieJumpPicture CTNewbieJumpBack;

class CTNewbieJumpPlot : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  std::string m_content;
  float m_speed = 0.0f;
  CXmlPointF m_initPosition;
};

// One guided step of a battle; the name of "expsNeed" is the step's trigger.
class CTNewbieLevelup : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_TextureFilePath;
  float m_NeedToDelay = 0.0f;
  ExpItem m_expsNeed;
  std::string m_expsEffectList;
};

// A talk of a guided screen, keyed by its signed "TID".
class CTNewbieTalk : public CXmlTable {
 public:
  typedef int Key;
  bool loadKey(const TiXmlNode* node) { return LoadXmlNode(node, "TID", m_TID); }
  Key key() const { return m_TID; }
  bool load(const TiXmlNode* node) override;

  int m_TID = 0;
  std::string m_content;
};
typedef CTNewbieTalk CTNewbieLabbytalk;
typedef CTNewbieTalk CTNewbieDragonselecttalk;

// Order talks by their signed TID ascending.
bool SortByTid(const CTNewbieLabbytalk* a, const CTNewbieLabbytalk* b);
bool SortByTid2(const CTNewbieDragonselecttalk* a, const CTNewbieDragonselecttalk* b);

class CTNewbieManager : public CXmlTableManager, public CSingleton<CTNewbieManager> {
 public:
  typedef std::vector<const CTNewbieTalk*> Talks;

  bool load(const TiXmlNode* document) override;

  // Every "Levelup" record in TID order; returns the vector's size.
  size_t getAllLevelup(std::vector<const CTNewbieLevelup*>& out) const;
  // Those whose "expsNeed" name equals the type.
  size_t getAllTypeLevelup(const std::string& type, std::vector<const CTNewbieLevelup*>& out) const;

  // Append the talks of one element kind, then sort the whole vector by TID.
  size_t getlobbytalks(Talks& out) const { return appendTalks(m_lobby_talk, out); }
  size_t getlobbytalks2(Talks& out) const { return appendTalks(m_lobby_talk2, out); }
  size_t getlevelselecttalks(Talks& out) const { return appendTalks(m_levelselect_talk, out); }
  size_t getlevelselecttalks2(Talks& out) const { return appendTalks(m_levelselect_talk2, out); }
  size_t getlevelselecttalks3(Talks& out) const { return appendTalks(m_levelselect_talk3, out); }
  size_t getskillselecttalks(Talks& out) const { return appendTalks(m_skillselect_talk, out); }
  size_t getDragonselecttalks(Talks& out) const { return appendTalks(m_dragonselect_talk, out); }

  CXmlTableMap<CTNewbieJumpTalk> m_jump_talk;
  CXmlTableMap<CTNewbieJumpEnemy> m_jump_enemy;
  CXmlTableMap<CTNewbieJumpHero> m_jump_hero;
  CXmlTableMap<CTNewbieJumpSweat> m_jump_sweat;
  CXmlTableMap<CTNewbieJumpPlot> m_jump_plot;
  CXmlTableMap<CTNewbieJumpBack> m_jump_back;
  std::string m_linked;
  CXmlTableMap<CTNewbieLevelup> m_Levelup;
  CXmlTableMap<CTNewbieLabbytalk> m_lobby_talk;
  CXmlTableMap<CTNewbieLabbytalk> m_lobby_talk2;
  CXmlTableMap<CTNewbieLabbytalk> m_levelselect_talk;
  CXmlTableMap<CTNewbieLabbytalk> m_levelselect_talk2;
  CXmlTableMap<CTNewbieLabbytalk> m_levelselect_talk3;
  CXmlTableMap<CTNewbieLabbytalk> m_skillselect_talk;
  CXmlTableMap<CTNewbieDragonselecttalk> m_dragonselect_talk;

 private:
  static size_t appendTalks(const CXmlTableMap<CTNewbieTalk>& talks, Talks& out);
};

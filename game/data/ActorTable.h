#pragma once
// "xml/actor.xml": the rider and skill figures (Spine skeletons).

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTActor : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_Name;
  std::string m_SpinePathJson;
  std::string m_SpinePathAtlas;
  std::string m_NormalKnight;
  std::string m_AwakeKnight;
  std::string m_HeadPic;
};

class CTActorManager : public CXmlTableManager, public CSingleton<CTActorManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTActor> m_actorMap;
};

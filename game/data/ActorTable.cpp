#include "game/data/ActorTable.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTActor::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(SpinePathJson); F(SpinePathAtlas); F(NormalKnight); F(AwakeKnight); F(HeadPic);
  // clang-format on
  return true;
}

bool CTActorManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "actor", m_actorMap);
  return true;
}

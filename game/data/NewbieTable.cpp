/*
 * Loads the pictures, talks and level-up hints of the newbie guide into one map per element name,
 * and hands out selections from them. The query methods append pointers to a vector supplied by
 * the caller; the records stay owned by the manager's maps, so the pointers must not be deleted or
 * outlive those records. The returned count is the vector's full size, including whatever it held
 * before the call.
 */
#include "game/data/NewbieTable.h"

#include <algorithm>

#define F(field) LOAD_XML_FIELD(node, field)

bool CTNewbieJumpTalk::load(const TiXmlNode* node) {
  // clang-format off
  F(Name); F(TextureFilePath); F(content);
  // clang-format on
  return true;
}

bool CTNewbieJumpEnemy::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(AnchorPoint);
  // clang-format on
  return true;
}

bool CTNewbieJumpPicture::load(const TiXmlNode* node) {
  F(TextureFilePath);
  return true;
}

bool CTNewbieJumpPlot::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(content); F(speed); F(initPosition);
  // clang-format on
  return true;
}

// The need is parsed into a single call while loading, so that getAllTypeLevelup can compare its
// name without touching the text again.
bool CTNewbieLevelup::load(const TiXmlNode* node) {
  // clang-format off
  F(TextureFilePath); F(NeedToDelay);
  // clang-format on
  LoadXmlExpressions(node, "expsNeed", m_expsNeed);
  F(expsEffectList);
  return true;
}

bool CTNewbieTalk::load(const TiXmlNode* node) {
  F(content);
  return true;
}

// Strictly less, as std::sort requires; equal TIDs compare as equivalent.
bool SortByTid(const CTNewbieLabbytalk* a, const CTNewbieLabbytalk* b) { return a->m_TID < b->m_TID; }

bool SortByTid2(const CTNewbieDragonselecttalk* a, const CTNewbieDragonselecttalk* b) { return a->m_TID < b->m_TID; }

bool CTNewbieManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "jump_talk", m_jump_talk);
  LoadXmlNode(document, "jump_enemy", m_jump_enemy);
  LoadXmlNode(document, "jump_hero", m_jump_hero);
  LoadXmlNode(document, "jump_sweat", m_jump_sweat);
  LoadXmlNode(document, "jump_plot", m_jump_plot);
  LoadXmlNode(document, "jump_back", m_jump_back);
  LoadXmlNode(document, "linked", m_linked);
  LoadXmlNode(document, "Levelup", m_Levelup);
  // Numbered variants such as "lobby_talk2" are separate elements with separate maps, so their
  // TIDs may overlap with those of "lobby_talk".
  LoadXmlNode(document, "lobby_talk", m_lobby_talk);
  LoadXmlNode(document, "lobby_talk2", m_lobby_talk2);
  LoadXmlNode(document, "levelselect_talk", m_levelselect_talk);
  LoadXmlNode(document, "levelselect_talk2", m_levelselect_talk2);
  LoadXmlNode(document, "levelselect_talk3", m_levelselect_talk3);
  LoadXmlNode(document, "skillselect_talk", m_skillselect_talk);
  LoadXmlNode(document, "dragonselect_talk", m_dragonselect_talk);
  return true;
}

size_t CTNewbieManager::getAllLevelup(std::vector<const CTNewbieLevelup*>& out) const {
  for (const auto& entry : m_Levelup) out.push_back(entry.second.get());
  return out.size();
}

// Matches the call name of the need exactly, including case: a need of "level(5)" is found by the
// type "level", not by "Level".
size_t CTNewbieManager::getAllTypeLevelup(const std::string& type, std::vector<const CTNewbieLevelup*>& out) const {
  for (const auto& entry : m_Levelup)
    if (entry.second->m_expsNeed.first == type) out.push_back(entry.second.get());
  return out.size();
}

size_t CTNewbieManager::appendTalks(const CXmlTableMap<CTNewbieTalk>& talks, Talks& out) {
  for (const auto& entry : talks) out.push_back(entry.second.get());
  // Sorts the whole vector, not just the new entries, so talks of several tables merge by TID: 3
  // and 5 already present plus 1 and 4 give 1, 3, 4, 5. The sort is not stable, so talks with
  // equal TIDs may end up in either order.
  std::sort(out.begin(), out.end(), SortByTid);
  return out.size();
}

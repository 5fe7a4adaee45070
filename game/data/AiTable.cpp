#include "game/data/AiTable.h"

#include "game/data/ScreenInfo.h"

#define F(field) LOAD_XML_FIELD(node, field)

namespace {

const std::string& arg(const ExpArgs& args, size_t i) {
  static const std::string none;
  return i < args.size() ? args[i] : none;
}
float argFloat(const ExpArgs& args, size_t i) { return xmlToFloat(arg(args, i).c_str()); }
int argInt(const ExpArgs& args, size_t i) { return xmlToInt(arg(args, i).c_str()); }

}  // namespace

bool CTAIPoint::load(const TiXmlNode* node) {
  if (F(position)) m_position = toScreenPoint(m_position);
  // clang-format off
  F(effect_radius); F(expsEffectList);
  // clang-format on
  return true;
}

bool CTAI::load(const TiXmlNode* node) {
  // clang-format off
  F(EffectDelay); F(expsEffectList); F(expsPlanList);
  // clang-format on
  ExpItemMap plans;
  _expressions(m_expsPlanList.c_str(), plans);
  // In name order; a later plan of the same kind replaces the earlier one.
  for (const auto& [name, args] : plans) {
    if (name == "path" || name == "bezier") {
      m_path = std::make_unique<SAIPathPlan>();
      m_path->m_pointSet = arg(args, 0);
      m_path->m_duration = argFloat(args, 1);
      m_path->m_legs = argInt(args, 2);
    } else if (name == "rotate") {
      m_rotate = std::make_unique<SAIRotatePlan>();
      m_rotate->m_duration = argFloat(args, 0);
      m_rotate->m_angle = argFloat(args, 1);
    } else if (name == "fade") {
      m_fade = std::make_unique<SAIFadePlan>();
      m_fade->m_pointSet = arg(args, 0);
      m_fade->m_visibleTime = argFloat(args, 1);
      m_fade->m_hiddenTime = argFloat(args, 2);
      m_fade->m_startVisible = argInt(args, 3);
      m_fade->m_random = argInt(args, 4) != 0;
      m_fade->m_maxCount = argInt(args, 5);
    }
  }
  return true;
}

const CTAIPoint* CTAI::findPathPoint(unsigned tid) const {
  if (!m_path) return nullptr;
  for (const CTAIPoint* point : m_path->m_points)
    if (point->TID == tid) return point;
  return nullptr;
}

bool CTAIManager::load(const TiXmlNode* document) {
  LoadXmlNode(document, "ai", m_aiMap);
  for (const auto& entry : m_aiMap)
    if (SAIPathPlan* path = entry.second->m_path.get()) path->m_points = pointsOf(document, path->m_pointSet);
  for (const auto& entry : m_aiMap)
    if (SAIFadePlan* fade = entry.second->m_fade.get()) fade->m_points = pointsOf(document, fade->m_pointSet);
  return true;
}

AIPoints CTAIManager::pointsOf(const TiXmlNode* document, const std::string& pointSet) {
  auto known = m_pointSets.find(pointSet);
  if (known == m_pointSets.end()) {
    known = m_pointSets.emplace(pointSet, CXmlTableMap<CTAIPoint>()).first;
    LoadXmlNode(document, pointSet.c_str(), known->second);
  }
  AIPoints points;
  known->second.getAllAscendingSort(points);
  return points;
}

const SAIPathPlan* CTAIManager::findPath(const std::string& pointSet) const {
  for (const auto& entry : m_aiMap) {
    const SAIPathPlan* path = entry.second->m_path.get();
    if (path && path->m_pointSet == pointSet) return path;
  }
  return nullptr;
}

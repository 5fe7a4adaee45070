#pragma once
// "xml/ai.xml": the AI plans of enemies and barriers, with the named point
// sets their paths run through (scaled to the screen while they load).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTAIPoint : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  CXmlPoint m_position;  // in screen units: XScreenAdjust / YScreenAdjust, truncated
  float m_effect_radius = 0.0f;
  std::string m_expsEffectList;
};

typedef std::vector<CTAIPoint*> AIPoints;

// "path(set, duration, legs)" or "bezier(...)": the path through a point set.
struct SAIPathPlan {
  std::string m_pointSet;
  float m_duration = 0.0f;
  int m_legs = 0;
  AIPoints m_points;  // the set's points by TID
};

// "rotate(duration, angle)".
struct SAIRotatePlan {
  float m_duration = 0.0f;
  float m_angle = 0.0f;
};

// "fade(set, visible time, hidden time, starts visible, random, maximum count)".
struct SAIFadePlan {
  std::string m_pointSet;
  float m_visibleTime = 0.0f;
  float m_hiddenTime = 0.0f;
  int m_startVisible = 0;
  bool m_random = false;
  int m_maxCount = 0;
  AIPoints m_points;  // the set's points by TID
};

class CTAI : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  // The point of the path plan with that TID; null without path plan or point.
  const CTAIPoint* findPathPoint(unsigned tid) const;

  float m_EffectDelay = 0.0f;
  std::string m_expsEffectList;
  std::string m_expsPlanList;
  // Plans read from "expsPlanList"; null when the list has none of the kind.
  std::unique_ptr<SAIPathPlan> m_path;
  std::unique_ptr<SAIRotatePlan> m_rotate;
  std::unique_ptr<SAIFadePlan> m_fade;
};

class CTAIManager : public CXmlTableManager, public CSingleton<CTAIManager> {
 public:
  bool load(const TiXmlNode* document) override;
  // The path plan (AI records by TID) through the named point set; null if none.
  const SAIPathPlan* findPath(const std::string& pointSet) const;

  CXmlTableMap<CTAI> m_aiMap;
  std::map<std::string, CXmlTableMap<CTAIPoint>> m_pointSets;

 private:
  // The points of the set by TID, reading the set from the document the first time.
  AIPoints pointsOf(const TiXmlNode* document, const std::string& pointSet);
};

#pragma once
// Level scripts "xml/copy/copy%d.xml": backgrounds, batches (waves), the
// objects of each batch's plan and the script linking the batches. The
// special levels are "xml/copy/copy000.xml" (the tutorial) and
// "xml/copy/copy999.xml" (the boss level).

#include <map>
#include <memory>
#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTCopyBG : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_filePath;
  CXmlPoint m_position;
  int m_child = 0;
  float m_speed = 0.0f;
};

class CTBatch : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_ObjectPlan;  // element name of this batch's objects
  float m_AppearDelay = 0.0f;
};

class CTCopyObject : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::string m_ObjectExps;
  float m_BatchPositionX = 0.0f;
  std::string m_ShowExps;
  std::string m_AI;
  bool m_NotHovering = false;
  float m_MvoeSpeed = 0.0f;
  float m_MoveAngle = 0.0f;
  std::string m_effectExpsList;
  float m_nihilityTime = 0.0f;
  std::string m_expsDrop;
};

// One level file.
class CTGameCopy : public CXmlTableManager {
 public:
  bool load(const TiXmlNode* document) override;
  // The objects of the plan, or null.
  const CXmlTableMap<CTCopyObject>* findObjectMap(const std::string& plan) const;

  float m_BatchSpeed = 0.0f;
  float m_BaseHPScale = 1.0f;
  CXmlTableMap<CTCopyBG> m_backgroundMap;
  CXmlTableMap<CTBatch> m_batchMap;
  std::string m_BatchLinked;
  // Objects by plan name; batches may share a plan.
  std::map<std::string, CXmlTableMap<CTCopyObject>> m_objectPlans;
};

class CTCopyManager : public CSingleton<CTCopyManager> {
 public:
  static constexpr int kNumberedLevels = 30;

  // Reads copy000, copy999, then copy0 to copy29 (a numbered level that fails
  // to load ends the series).
  bool loadXml();
  // The level registered under exactly that path, or null.
  const CTGameCopy* findGameCopy(const std::string& path) const;

  std::map<std::string, std::unique_ptr<CTGameCopy>> m_copies;

 private:
  bool loadCopy(const std::string& path, bool mayBeAbsent);
};

#include "game/data/CopyTable.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#define F(field) LOAD_XML_FIELD(node, field)

bool CTCopyBG::load(const TiXmlNode* node) {
  // clang-format off
  F(filePath); F(position); F(child); F(speed);
  // clang-format on
  return true;
}

bool CTBatch::load(const TiXmlNode* node) {
  // clang-format off
  F(ObjectPlan); F(AppearDelay);
  // clang-format on
  return true;
}

bool CTCopyObject::load(const TiXmlNode* node) {
  // clang-format off
  F(ObjectExps); F(BatchPositionX); F(ShowExps); F(AI); F(NotHovering); F(MvoeSpeed); F(MoveAngle);
  F(effectExpsList); F(nihilityTime); F(expsDrop);
  // clang-format on
  return true;
}

bool CTGameCopy::load(const TiXmlNode* document) {
  LoadXmlNode(document, "BatchSpeed", m_BatchSpeed);
  LoadXmlNode(document, "BaseHPScale", m_BaseHPScale);
  // A negative or endless factor would give every enemy of the level no or unbounded hit points.
  if (!std::isfinite(m_BaseHPScale) || m_BaseHPScale < 0.f) {
    engine::log("APP", "level \"BaseHPScale\" %g is not usable: 1.0 is taken", double(m_BaseHPScale));
    m_BaseHPScale = 1.f;
  }
  LoadXmlNode(document, "Background", m_backgroundMap);
  LoadXmlNode(document, "Batch", m_batchMap);
  LoadXmlNode(document, "BatchLinked", m_BatchLinked);
  for (const auto& entry : m_batchMap) {
    const std::string& plan = entry.second->m_ObjectPlan;
    if (m_objectPlans.count(plan)) continue;
    LoadXmlNode(document, plan.c_str(), m_objectPlans[plan]);
  }
  return true;
}

const CXmlTableMap<CTCopyObject>* CTGameCopy::findObjectMap(const std::string& plan) const {
  auto it = m_objectPlans.find(plan);
  return it == m_objectPlans.end() ? nullptr : &it->second;
}

bool CTCopyManager::loadXml() {
  loadCopy("xml/copy/copy000.xml", false);
  loadCopy("xml/copy/copy999.xml", false);
  for (int i = 0; i < kNumberedLevels; ++i)
    if (!loadCopy("xml/copy/copy" + std::to_string(i) + ".xml", true)) break;
  return true;
}

bool CTCopyManager::loadCopy(const std::string& path, bool mayBeAbsent) {
  // Levels are read once: battles hold on to them.
  if (m_copies.count(path)) return true;
  auto copy = std::make_unique<CTGameCopy>();
  // Numbered levels beyond those the pack ships are empty levels, as a
  // missing file gives; they are not worth a log line each.
  const bool skip = mayBeAbsent && !engine::FileUtils::instance().isFileExist(path);
  if (!skip && !copy->loadXml(path)) return false;
  m_copies.emplace(path, std::move(copy));
  return true;
}

const CTGameCopy* CTCopyManager::findGameCopy(const std::string& path) const {
  auto it = m_copies.find(path);
  return it == m_copies.end() ? nullptr : it->second.get();
}

#include "game/data/InfoTable.h"

#include "engine/base/Log.h"

bool CTInfo::load(const TiXmlNode* document) {
  LoadXmlNode(document, "win_width", m_win_width);
  LoadXmlNode(document, "win_heght", m_win_heght);
  LoadXmlNode(document, "versionId", m_versionId);
  LoadXmlNode(document, "isDebug", m_isDebug);
  LoadXmlNode(document, "isShowDamage", m_isShowDamage);
  LoadXmlNode(document, "isShowUI", m_isShowUI);
  LoadXmlNode(document, "loadingTime", m_loadingTime);
  LoadXmlNode(document, "PC_IMEI", m_PC_IMEI);
  LoadXmlNode(document, "serverAddress", m_serverAddress);
  // The launch divides by the design size: a missing or non-positive one
  // falls back to the size the screens are made for.
  if (!(m_win_width > 0.0f)) {
    engine::log("APP", "configuration: no usable \"win_width\", using %g", kDesignWidth);
    m_win_width = kDesignWidth;
  }
  if (!(m_win_heght > 0.0f)) {
    engine::log("APP", "configuration: no usable \"win_heght\", using %g", kDesignHeight);
    m_win_heght = kDesignHeight;
  }
  return true;
}

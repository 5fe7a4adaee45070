#pragma once
// The application's configuration, "xml/info.xml": design size, debug and
// display switches, the loading screen's duration, the telemetry server.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTInfo : public CXmlTableManager, public CSingleton<CTInfo> {
 public:
  // The size the screens are designed for, used when the file gives none.
  static constexpr float kDesignWidth = 800.0f;
  static constexpr float kDesignHeight = 480.0f;

  bool load(const TiXmlNode* document) override;

  float m_win_width = 0.0f;
  float m_win_heght = 0.0f;
  std::string m_versionId = "1.5.0";
  int m_isDebug = 0;
  int m_isShowDamage = 0;
  int m_isShowUI = 0;
  float m_loadingTime = 2.0f;
  int m_PC_IMEI = 0;
  std::string m_serverAddress;
};

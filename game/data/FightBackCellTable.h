#pragma once
// "xml/fight_back_cell.xml": the background pictures and cells that the
// background layout tool browses.

#include <string>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

// A picture and its scale in the tool's table; the default scale is the kind's.
class CTFBImage : public CXmlTable {
 public:
  explicit CTFBImage(float defaultScale) : m_toTableScale(defaultScale) {}
  bool load(const TiXmlNode* node) override;
  std::string m_imageName;
  float m_toTableScale;
};

class CTFBBack : public CTFBImage {
 public:
  CTFBBack() : CTFBImage(1.0f) {}
};

class CTFBCell : public CTFBImage {
 public:
  CTFBCell() : CTFBImage(0.0f) {}
};

class CTFBCellManager : public CXmlTableManager, public CSingleton<CTFBCellManager> {
 public:
  bool load(const TiXmlNode* document) override;
  CXmlTableMap<CTFBBack> m_backMap;
  CXmlTableMap<CTFBCell> m_cellMap;
};

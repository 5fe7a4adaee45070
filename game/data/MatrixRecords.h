#pragma once
// Records that hold integer matrices: one from "matrix", or a series from
// "matrix0", "matrix1", ... up to the first one missing.

#include <vector>

#include "game/data/XmlTable.h"

class CTMatrix : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  CXmlMatrix m_matrix;
};

class CTMatrixMany : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  std::vector<CXmlMatrix> m_matrices;
};

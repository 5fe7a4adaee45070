/*
 * Reads integer matrices from a node, either a single one or a numbered series.
 */
#include "game/data/MatrixRecords.h"

#include <string>

bool CTMatrix::load(const TiXmlNode* node) {
  LoadXmlNode(node, "matrix", m_matrix);
  return true;
}

bool CTMatrixMany::load(const TiXmlNode* node) {
  for (int i = 0;; ++i) {
    // A fresh matrix each round, since the previous one was moved into the vector.
    CXmlMatrix matrix;
    if (!LoadXmlNode(node, ("matrix" + std::to_string(i)).c_str(), matrix)) break;
    m_matrices.push_back(std::move(matrix));
  }
  return true;
}

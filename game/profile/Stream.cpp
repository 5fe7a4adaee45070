/*
 * Resizes a stream's buffer by copying the kept bytes into a fresh one, which turns a view into an
 * owned buffer.
 */
#include "game/profile/Stream.h"

#include <algorithm>
#include <cstring>

void CStream::allocation(unsigned n) {
  if (n == m_maxLength && m_buf) return;
  if (n == 0) {
    m_owned.reset();
    m_buf = nullptr;
    m_maxLength = 0;
    m_useLength = 0;
    return;
  }
  std::unique_ptr<char[]> fresh(new char[n]);
  if (m_buf) {
    std::memcpy(fresh.get(), m_buf, std::min(m_maxLength, n));
    m_useLength = std::min(m_useLength, n);
  } else {
    m_useLength = 0;
  }
  // Frees the old owned bytes, so the copy must come first.
  m_owned = std::move(fresh);
  m_buf = m_owned.get();
  m_maxLength = n;
}

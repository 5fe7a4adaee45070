#pragma once
// The buffer shared by the profile's byte streams: its capacity, the used
// length (the writer's end, the reader's position) and the bytes. A stream
// either owns its buffer or views bytes owned elsewhere.

#include <memory>

class CStream {
 public:
  virtual ~CStream() = default;
  CStream(const CStream&) = delete;
  CStream& operator=(const CStream&) = delete;

  virtual void unAllocation() = 0;

  // n equal to the capacity: nothing. n = 0: the buffer is freed. Otherwise a
  // new buffer of n bytes keeps the first min(capacity, n) bytes; the used
  // length is cut to n when shrinking, and is 0 when there was no buffer.
  void allocation(unsigned n);
  void reset() { m_useLength = 0; }

  unsigned getUseLength() const { return m_useLength; }
  unsigned getMaxLength() const { return m_maxLength; }
  const char* getBuf() const { return m_buf; }

 protected:
  CStream() = default;

  std::unique_ptr<char[]> m_owned;  // the buffer, when this stream owns it
  const char* m_buf = nullptr;      // the bytes: m_owned, or a view
  unsigned m_maxLength = 0;
  unsigned m_useLength = 0;
};

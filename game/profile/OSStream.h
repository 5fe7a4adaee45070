#pragma once
// The reader of the profile's byte streams. It views bytes it does not own
// (they must outlive it) and reads them in the writer's layout. A read that
// would run past the end fails and leaves the position where it was.

#include <string>

#include "game/profile/ISerialize.h"
#include "game/profile/Stream.h"

class CISStream;

class COSStream : public CStream, public ISerialize {
 public:
  COSStream() = default;
  COSStream(const COSStream& other);
  // Views the writer's used bytes from position 0.
  explicit COSStream(const CISStream& writer);

  void unAllocation() override {}

  void beginRead(const char* data, unsigned n);
  // Views n bytes from other's current position; false (and no change) when other has fewer left.
  bool beginReadNotUseLength(const COSStream& other, unsigned n);

  bool read(char* out, unsigned n);
  bool read(bool& value);
  bool read(int& value);
  bool read(unsigned& value);
  bool read(unsigned short& value);
  // A 4-byte length, then that many bytes; a length of 0 counts as a failed read.
  bool read(std::string& value);

  bool setReadPos(unsigned p);
  unsigned bytesLeft() const { return m_maxLength - m_useLength; }

  // Appends this reader's whole buffer to the writer.
  bool serialize(CISStream& writer) override;
  // Takes over other's view: buffer, size and position.
  bool serialize(COSStream& other) override;

 private:
  void view(const char* data, unsigned size, unsigned position);
};

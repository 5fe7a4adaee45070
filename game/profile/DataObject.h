#pragma once
// Base of every object of the player profile: an unsigned 32-bit id that the
// class forms of the streams write first.

#include "game/profile/ISerialize.h"

class CDataObject : public ISerialize {
 public:
  bool serialize(CISStream& out) override;
  bool serialize(COSStream& in) override;
  virtual void destroy() {}

  unsigned uid = 0;
};

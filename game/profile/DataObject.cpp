/*
 * Handles only the id; the derived classes add their fields after it.
 */
#include "game/profile/DataObject.h"

#include "game/profile/ISStream.h"
#include "game/profile/OSStream.h"

bool CDataObject::serialize(CISStream& out) { return out.write(uid); }

bool CDataObject::serialize(COSStream& in) { return in.read(uid); }

#include "game/battle/objects/CFSDrop.h"

#include "game/data/DropTable.h"

float CFSDrop::baseSpeed() const { return m_record ? m_record->m_speed : 0.f; }

#pragma once
// Every action kind in one include.

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/actions/SplineActions.h"
#include "engine/actions/TransformActions.h"

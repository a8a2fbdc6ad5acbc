#pragma once
// Every action, easing and transition, for code that builds many of them.

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Easing.h"
#include "engine/action/FadeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintActions.h"
#include "engine/action/TransformActions.h"
#include "engine/action/TransitionFade.h"
#include "engine/action/TransitionScene.h"

#pragma once

// Everything that a screen or an effect needs in order to tween.

#include "platform/engine/tween/color_tweens.h"
#include "platform/engine/tween/object_tweens.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/ui_tweens.h"
#include "platform/engine/tween/value_tween.h"

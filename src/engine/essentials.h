#pragma once

// What the source file of nearly every component needs.
#include "base/core/error.h"
#include "base/core/log.h"
#include "engine/assets/template.h"
#include "engine/core/scene_object.h"
#include "engine/core/slot.h"
#include "engine/core/time.h"
#include "engine/routine/waits.h"
#include "engine/stored/fields.h"

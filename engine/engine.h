#pragma once
// Everything the engine offers, in one include.

#include "engine/display/format.h"
#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/globals/host.h"
#include "engine/globals/settings.h"
#include "engine/globals/shortcut_table.h"
#include "engine/operations/index.h"
#include "engine/operations/random.h"
#include "engine/operations/registers.h"
#include "engine/operations/statistics.h"
#include "engine/program/display_ops.h"
#include "engine/program/operations.h"
#include "engine/state/calculator.h"
#include "engine/state/keys.h"
#include "engine/state/random_generator.h"

#pragma once
// Everything the engine offers, in one include.

#include "engine/display/format.h"
#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/globals/host.h"
#include "engine/globals/settings.h"
#include "engine/globals/shortcut_table.h"
#include "engine/program/control.h"
#include "engine/program/interpreter.h"
#include "engine/program/memory.h"
#include "engine/program/operations.h"
#include "engine/program/tests.h"
#include "engine/state/calculator.h"
#include "engine/state/keys.h"
#include "engine/state/random_generator.h"

#pragma once

#include "platform/application.h"

// The page runs one application; it keeps nothing of its own here.
class TApplication::Native {};

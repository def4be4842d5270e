#pragma once

#include "platform/storage/TempDir.h"  // IWYU pragma: export

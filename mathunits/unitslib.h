#pragma once

// The units library: unit codes, conversions, unit names and formatted values.
#include "unitslib_conversions.h"
#include "unitslib_names.h"

#ifndef UNITSLIB_H
#define UNITSLIB_H

// The units library: unit codes, conversions, unit names and formatted values.
#include "unitslib_conversions.h"
#include "unitslib_names.h"

#endif // UNITSLIB_H

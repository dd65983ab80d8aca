#ifndef MATHLIB_H
#define MATHLIB_H

// The numeric library of the product family: include this rather than its parts.
#include "mathlib_numeric.h"
#include "mathlib_geometry.h"
#include "mathlib_minimize.h"
#include "mathlib_bodyshape.h"

#endif // MATHLIB_H

/*
 * Constructors for the program's own value types, defined where those types' headers are included.
 */
#include "UIUserData.h"

#include "ZelColor.h"
#include "ZelCoordinate.h"
#include "ZelFontSpec.h"

UIUserData::UIUserData(ZelColor* value) : m_pValue(value) {}
UIUserData::UIUserData(ZelFontSpec* value) : m_pValue(value) {}
UIUserData::UIUserData(ZelCoordinate* value) : m_pValue(value) {}

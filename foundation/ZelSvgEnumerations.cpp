/*
 * Gives each keyword attribute class its table of words: every listed word with the code it stands
 * for, whether the attribute is marked kInherit or kNoInherit, and the one override code (length,
 * number or URL) it takes, or kNoOverride. The keyword arrays and tables are constants local to
 * this file. The macro at the end is the only link to the classes: it writes each class's
 * constructor, which hands the initial code to ZelKeywordEnumAttribute, a defaulted destructor,
 * and KeywordTable(), which returns that class's table. Every object of one class therefore reads
 * the same table, and no object owns or changes it.
 */
#include "ZelSvgEnumerations.h"

// A keyword that names an override ("LengthOverride", "NumberOverride", "uri")
// maps to that override code without touching the override itself; such a
// value prints as the override's content, never as the word.

#define ZEL_KEYWORD_ATTRIBUTE(ClassName, keywordTable) \
    ClassName::ClassName(unsigned int value) : ZelKeywordEnumAttribute(value) {} \
    ClassName::~ClassName() = default; \
    const ZelEnumKeywordTable& ClassName::KeywordTable() const { return keywordTable; }

namespace {

// Second member of each table. Most presentation properties are marked kInherit. The attributes of
// single elements, such as clipPathUnits, zoomAndPan, lengthAdjust, markerUnits, orient, method,
// spacing, the dimension type, gradientUnits and spreadMethod, are marked kNoInherit.
const bool kInherit = true;
const bool kNoInherit = false;
// Third member of a table that takes no override. Zero is also an ordinary keyword code, as "auto"
// in the next table shows. What tells the two apart is the table member, not the number.
const unsigned int kNoOverride = 0;

// The override codes come from ZelBaseEnumAttribute, so a table and the base class agree on them.
// A keyword entry carries one of these only when its word names an override.
const unsigned int kLength = ZelBaseEnumAttribute::LengthOverrideValue;
const unsigned int kNumber = ZelBaseEnumAttribute::NumberOverrideValue;
const unsigned int kURL = ZelBaseEnumAttribute::URLOverrideValue;

// Each keyword array ends with a { nullptr, 0 } entry, which marks the end of the list in place of
// a count. A new word must go before that entry, or it lies beyond the end. Codes run 0, 1, 2 in
// the order the words are listed, so inserting a word in the middle changes the code of every word
// after it.
const ZelEnumKeyword kColor_interpolationKeywords[] = {
    { "auto", 0 }, { "sRGB", 1 }, { "linearRGB", 2 }, { nullptr, 0 }
};
// One keyword array and one table for each class named in the macro calls below. A table's name is
// passed to the macro, so renaming one means changing its macro call too.
const ZelEnumKeywordTable kColor_interpolationTable = { kColor_interpolationKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kColor_renderingKeywords[] = {
    { "auto", 0 }, { "optimizeSpeed", 1 }, { "optimizeQuality", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kColor_renderingTable = { kColor_renderingKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kStroke_linecapKeywords[] = {
    { "butt", 0 }, { "round", 1 }, { "square", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kStroke_linecapTable = { kStroke_linecapKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kStroke_linejoinKeywords[] = {
    { "miter", 0 }, { "round", 1 }, { "bevel", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kStroke_linejoinTable = { kStroke_linejoinKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kFill_ruleKeywords[] = {
    { "nonzero", 0 }, { "evenodd", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kFill_ruleTable = { kFill_ruleKeywords, kInherit, kNoOverride };

// Codes count up in the listed order, so "table-cell" is 14 and "none" is 16. A code stored
// elsewhere as a number keeps its meaning only while this order stays.
const ZelEnumKeyword kDisplayKeywords[] = {
    { "inline", 0 }, { "block", 1 }, { "list-item", 2 }, { "run-in", 3 }, { "compact", 4 },
    { "marker", 5 }, { "table", 6 }, { "inline-table", 7 }, { "table-row-group", 8 },
    { "table-header-group", 9 }, { "table-footer-group", 10 }, { "table-row", 11 },
    { "table-column-group", 12 }, { "table-column", 13 }, { "table-cell", 14 },
    { "table-caption", 15 }, { "none", 16 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kDisplayTable = { kDisplayKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kImage_renderingKeywords[] = {
    { "auto", 0 }, { "optimizeSpeed", 1 }, { "optimizeQuality", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kImage_renderingTable = { kImage_renderingKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kShape_renderingKeywords[] = {
    { "auto", 0 }, { "optimizeSpeed", 1 }, { "crispEdges", 2 }, { "geometricPrecision", 3 },
    { nullptr, 0 }
};
const ZelEnumKeywordTable kShape_renderingTable = { kShape_renderingKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kText_renderingKeywords[] = {
    { "auto", 0 }, { "optimizeSpeed", 1 }, { "optimizeLegibility", 2 }, { "geometricPrecision", 3 },
    { nullptr, 0 }
};
const ZelEnumKeywordTable kText_renderingTable = { kText_renderingKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kVisibilityKeywords[] = {
    { "visible", 0 }, { "hidden", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kVisibilityTable = { kVisibilityKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kFont_stretchKeywords[] = {
    { "normal", 0 }, { "wider", 1 }, { "narrower", 2 }, { "ultra-condensed", 3 },
    { "extra-condensed", 4 }, { "condensed", 5 }, { "semi-condensed", 6 }, { "semi-expanded", 7 },
    { "expanded", 8 }, { "extra-expanded", 9 }, { "ultra-expanded", 10 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kFont_stretchTable = { kFont_stretchKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kFont_styleKeywords[] = {
    { "normal", 0 }, { "italic", 1 }, { "oblique", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kFont_styleTable = { kFont_styleKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kFont_variantKeywords[] = {
    { "normal", 0 }, { "small-caps", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kFont_variantTable = { kFont_variantKeywords, kInherit, kNoOverride };

// The weights are matched as words, and their codes are positions in the list, not the weights
// themselves. For example, "100" maps to 4 and "900" to 12, because the four named weights take
// codes 0 to 3 first.
const ZelEnumKeyword kFont_weightKeywords[] = {
    { "normal", 0 }, { "bold", 1 }, { "bolder", 2 }, { "lighter", 3 }, { "100", 4 }, { "200", 5 },
    { "300", 6 }, { "400", 7 }, { "500", 8 }, { "600", 9 }, { "700", 10 }, { "800", 11 },
    { "900", 12 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kFont_weightTable = { kFont_weightKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kAlignment_baselineKeywords[] = {
    { "baseline", 0 }, { "top", 1 }, { "before-edge", 2 }, { "text-top", 3 },
    { "text-before-edge", 4 }, { "middle", 5 }, { "bottom", 6 }, { "after-edge", 7 },
    { "text-bottom", 8 }, { "text-after-edge", 9 }, { "ideographic", 10 }, { "lower", 11 },
    { "hanging", 12 }, { "mathematical", 13 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kAlignment_baselineTable = { kAlignment_baselineKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kDirectionKeywords[] = {
    { "ltr", 0 }, { "rtl", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kDirectionTable = { kDirectionKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kDominant_baselineKeywords[] = {
    { "auto", 0 }, { "autosense-script", 1 }, { "no-change", 2 }, { "reset", 3 },
    { "ideographic", 4 }, { "lower", 5 }, { "hanging", 6 }, { "mathematical", 7 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kDominant_baselineTable = { kDominant_baselineKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kText_anchorKeywords[] = {
    { "start", 0 }, { "middle", 1 }, { "end", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kText_anchorTable = { kText_anchorKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kUnicode_bidiKeywords[] = {
    { "normal", 0 }, { "embed", 1 }, { "bidi-override", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kUnicode_bidiTable = { kUnicode_bidiKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kWriting_modeKeywords[] = {
    { "lr-tb", 0 }, { "rl-tb", 1 }, { "tb-rl", 2 }, { "lr", 3 }, { "rl", 4 }, { "tb", 5 },
    { nullptr, 0 }
};
const ZelEnumKeywordTable kWriting_modeTable = { kWriting_modeKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kOverflowKeywords[] = {
    { "visible", 0 }, { "hidden", 1 }, { "scroll", 2 }, { "auto", 3 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kOverflowTable = { kOverflowKeywords, kInherit, kNoOverride };

// No word here has code 0. "uri" carries the URL override code and "none" is 1. So the override
// code marks a value given by reference, and "none" is the one plain word.
const ZelEnumKeyword kClip_pathKeywords[] = {
    { "uri", kURL }, { "none", 1 }, { nullptr, 0 }
};
// The table's override member is kURL, the same code the "uri" entry maps to. Keyword and table
// then name the same override.
const ZelEnumKeywordTable kClip_pathTable = { kClip_pathKeywords, kInherit, kURL };

const ZelEnumKeyword kClip_ruleKeywords[] = {
    { "nonzero", 0 }, { "evenodd", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kClip_ruleTable = { kClip_ruleKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kclipPathUnitsKeywords[] = {
    { "userSpaceOnUse", 0 }, { "objectBoundingBox", 1 }, { nullptr, 0 }
};
// The same two words appear in kGradientUnitsTable below with the same codes, 0 and 1. Each class
// still keeps its own array and table.
const ZelEnumKeywordTable kclipPathUnitsTable = { kclipPathUnitsKeywords, kNoInherit, kNoOverride };

const ZelEnumKeyword kPointer_eventsKeywords[] = {
    { "visiblePainted", 0 }, { "visibleFill", 1 }, { "visibleStroke", 2 }, { "visible", 3 },
    { "painted", 4 }, { "fill", 5 }, { "stroke", 6 }, { "all", 7 }, { "none", 8 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kPointer_eventsTable = { kPointer_eventsKeywords, kInherit, kNoOverride };

// "LengthOverride" maps to kLength and the table's override member is also kLength. Per the note
// at the top of the file, such a value prints as its length, not as the word.
const ZelEnumKeyword kBaseline_shiftKeywords[] = {
    { "baseline", 0 }, { "sub", 1 }, { "super", 2 }, { "LengthOverride", kLength }, { nullptr, 0 }
};
const ZelEnumKeywordTable kBaseline_shiftTable = { kBaseline_shiftKeywords, kInherit, kLength };

const ZelEnumKeyword kGlyph_orientation_verticalKeywords[] = {
    { "auto", 0 }, { "LengthOverride", kNumber }, { nullptr, 0 }
};
const ZelEnumKeywordTable kGlyph_orientation_verticalTable = { kGlyph_orientation_verticalKeywords, kInherit, kNumber };

// The override word is the only entry before the end marker, so no plain keyword of this attribute
// has a code.
const ZelEnumKeyword kGlyph_orientation_horizontalKeywords[] = {
    { "NumberOverride", kNumber }, { nullptr, 0 }
};
const ZelEnumKeywordTable kGlyph_orientation_horizontalTable = { kGlyph_orientation_horizontalKeywords, kInherit, kNumber };

// Same shape as the spacing tables below: one plain word with code 0 and a length override.
const ZelEnumKeyword kKerningKeywords[] = {
    { "auto", 0 }, { "LengthOverride", kLength }, { nullptr, 0 }
};
const ZelEnumKeywordTable kKerningTable = { kKerningKeywords, kInherit, kLength };

const ZelEnumKeyword kLetter_spacingKeywords[] = {
    { "normal", 0 }, { "LengthOverride", kLength }, { nullptr, 0 }
};
const ZelEnumKeywordTable kLetter_spacingTable = { kLetter_spacingKeywords, kInherit, kLength };

// Unlike the other tables, these codes are single bits (1, 2, 4, 8, 16) rather than a count from
// 0, and no word maps to 0. A new word here would take the next bit, 32, to keep that pattern.
const ZelEnumKeyword kText_decorationKeywords[] = {
    { "none", 1 }, { "underline", 2 }, { "overline", 4 }, { "line-through", 8 }, { "blink", 16 },
    { nullptr, 0 }
};
const ZelEnumKeywordTable kText_decorationTable = { kText_decorationKeywords, kInherit, kNoOverride };

const ZelEnumKeyword kWord_spacingKeywords[] = {
    { "normal", 0 }, { "LengthOverride", kLength }, { nullptr, 0 }
};
const ZelEnumKeywordTable kWord_spacingTable = { kWord_spacingKeywords, kInherit, kLength };

const ZelEnumKeyword kZoomAndPanKeywords[] = {
    { "magnify", 0 }, { "disable", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kZoomAndPanTable = { kZoomAndPanKeywords, kNoInherit, kNoOverride };

const ZelEnumKeyword kLengthAdjustKeywords[] = {
    { "spacing", 0 }, { "spacingAndGlyphs", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kLengthAdjustTable = { kLengthAdjustKeywords, kNoInherit, kNoOverride };

const ZelEnumKeyword kMarkerUnitsKeywords[] = {
    { "strokeWidth", 0 }, { "userSpaceOnUse", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kMarkerUnitsTable = { kMarkerUnitsKeywords, kNoInherit, kNoOverride };

const ZelEnumKeyword kOrientKeywords[] = {
    { "auto", 0 }, { "NumberOverride", kNumber }, { nullptr, 0 }
};
// The table's override member and the override word's code are both kNumber. The attribute is
// marked kNoInherit, unlike the glyph orientation tables above, which take a number override too.
const ZelEnumKeywordTable kOrientTable = { kOrientKeywords, kNoInherit, kNumber };

const ZelEnumKeyword kMethodKeywords[] = {
    { "align", 0 }, { "stretch", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kMethodTable = { kMethodKeywords, kNoInherit, kNoOverride };

const ZelEnumKeyword kSpacingKeywords[] = {
    { "exact", 0 }, { "auto", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kSpacingTable = { kSpacingKeywords, kNoInherit, kNoOverride };

// Words without an outside source, listed in the same style. Their codes 0 to 4 follow the listed
// order like the others.
const ZelEnumKeyword kDimensionTypeKeywords[] = {
    { "horz", 0 }, { "vert", 1 }, { "align", 2 }, { "stoff", 3 }, { "stdis", 4 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kDimensionTypeTable = { kDimensionTypeKeywords, kNoInherit, kNoOverride };

const ZelEnumKeyword kGradientUnitsKeywords[] = {
    { "userSpaceOnUse", 0 }, { "objectBoundingBox", 1 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kGradientUnitsTable = { kGradientUnitsKeywords, kNoInherit, kNoOverride };

// The last table. Each table in this namespace is used by exactly one macro call below.
const ZelEnumKeyword kSpreadMethodKeywords[] = {
    { "pad", 0 }, { "reflect", 1 }, { "repeat", 2 }, { nullptr, 0 }
};
const ZelEnumKeywordTable kSpreadMethodTable = { kSpreadMethodKeywords, kNoInherit, kNoOverride };

} // namespace

// Each call writes a constructor, destructor and KeywordTable() for a class declared in the
// header. A class declared there without a call here has none of the three. Its code does not link
// until a line is added here.
ZEL_KEYWORD_ATTRIBUTE(ZelColor_interpolation, kColor_interpolationTable)
ZEL_KEYWORD_ATTRIBUTE(ZelColor_rendering, kColor_renderingTable)
ZEL_KEYWORD_ATTRIBUTE(ZelStroke_linecap, kStroke_linecapTable)
ZEL_KEYWORD_ATTRIBUTE(ZelStroke_linejoin, kStroke_linejoinTable)
ZEL_KEYWORD_ATTRIBUTE(ZelFill_rule, kFill_ruleTable)
ZEL_KEYWORD_ATTRIBUTE(ZelDisplay, kDisplayTable)
ZEL_KEYWORD_ATTRIBUTE(ZelImage_rendering, kImage_renderingTable)
ZEL_KEYWORD_ATTRIBUTE(ZelShape_rendering, kShape_renderingTable)
ZEL_KEYWORD_ATTRIBUTE(ZelText_rendering, kText_renderingTable)
ZEL_KEYWORD_ATTRIBUTE(ZelVisibility, kVisibilityTable)
ZEL_KEYWORD_ATTRIBUTE(ZelFont_stretch, kFont_stretchTable)
ZEL_KEYWORD_ATTRIBUTE(ZelFont_style, kFont_styleTable)
ZEL_KEYWORD_ATTRIBUTE(ZelFont_variant, kFont_variantTable)
ZEL_KEYWORD_ATTRIBUTE(ZelFont_weight, kFont_weightTable)
ZEL_KEYWORD_ATTRIBUTE(ZelAlignment_baseline, kAlignment_baselineTable)
ZEL_KEYWORD_ATTRIBUTE(ZelDirection, kDirectionTable)
ZEL_KEYWORD_ATTRIBUTE(ZelDominant_baseline, kDominant_baselineTable)
ZEL_KEYWORD_ATTRIBUTE(ZelText_anchor, kText_anchorTable)
ZEL_KEYWORD_ATTRIBUTE(ZelUnicode_bidi, kUnicode_bidiTable)
ZEL_KEYWORD_ATTRIBUTE(ZelWriting_mode, kWriting_modeTable)
ZEL_KEYWORD_ATTRIBUTE(ZelOverflow, kOverflowTable)
ZEL_KEYWORD_ATTRIBUTE(ZelClip_path, kClip_pathTable)
ZEL_KEYWORD_ATTRIBUTE(ZelClip_rule, kClip_ruleTable)
ZEL_KEYWORD_ATTRIBUTE(ZelclipPathUnits, kclipPathUnitsTable)
ZEL_KEYWORD_ATTRIBUTE(ZelPointer_events, kPointer_eventsTable)
ZEL_KEYWORD_ATTRIBUTE(ZelBaseline_shift, kBaseline_shiftTable)
ZEL_KEYWORD_ATTRIBUTE(ZelGlyph_orientation_vertical, kGlyph_orientation_verticalTable)
ZEL_KEYWORD_ATTRIBUTE(ZelGlyph_orientation_horizontal, kGlyph_orientation_horizontalTable)
ZEL_KEYWORD_ATTRIBUTE(ZelKerning, kKerningTable)
ZEL_KEYWORD_ATTRIBUTE(ZelLetter_spacing, kLetter_spacingTable)
ZEL_KEYWORD_ATTRIBUTE(ZelText_decoration, kText_decorationTable)
ZEL_KEYWORD_ATTRIBUTE(ZelWord_spacing, kWord_spacingTable)
ZEL_KEYWORD_ATTRIBUTE(ZelZoomAndPan, kZoomAndPanTable)
ZEL_KEYWORD_ATTRIBUTE(ZelLengthAdjust, kLengthAdjustTable)
ZEL_KEYWORD_ATTRIBUTE(ZelMarkerUnits, kMarkerUnitsTable)
ZEL_KEYWORD_ATTRIBUTE(ZelOrient, kOrientTable)
ZEL_KEYWORD_ATTRIBUTE(ZelMethod, kMethodTable)
ZEL_KEYWORD_ATTRIBUTE(ZelSpacing, kSpacingTable)
ZEL_KEYWORD_ATTRIBUTE(ZelDimensionType, kDimensionTypeTable)
ZEL_KEYWORD_ATTRIBUTE(ZelGradientUnits, kGradientUnitsTable)
ZEL_KEYWORD_ATTRIBUTE(ZelSpreadMethod, kSpreadMethodTable)

#undef ZEL_KEYWORD_ATTRIBUTE

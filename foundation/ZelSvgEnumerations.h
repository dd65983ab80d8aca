/*
 * Declares a class for each keyword-valued attribute setting, each a thin subclass of
 * ZelKeywordEnumAttribute. A class adds no data members of its own: it supplies an explicit
 * constructor taking the initial value word, with 0 as the default, a destructor marked override,
 * and a protected const KeywordTable override. Objects of different classes therefore share the
 * base's state and behaviour and differ only in the table their KeywordTable returns. That table
 * is how the shared base code reaches the keywords of one attribute. Because each attribute is a
 * type of its own, one attribute cannot be passed where another is expected.
 */
#ifndef ZELSVGENUMERATIONS_H
#define ZELSVGENUMERATIONS_H

#include "ZelKeywordEnumAttribute.h"

// The keyword-valued SVG presentation attributes. Each class only names its
// keyword table (see ZelSvgEnumerations.cpp); parsing, printing, overrides and
// comparison are shared. The constructor argument is the initial value word.

// SVG color-interpolation
class ZelColor_interpolation : public ZelKeywordEnumAttribute
{
public:
    // The constructor is explicit, so an unsigned int never converts to this class silently.
    // ZelColor_interpolation c = 2; does not compile, ZelColor_interpolation c(2); does, and
    // ZelColor_interpolation c; starts at value word 0.
    explicit ZelColor_interpolation(unsigned int value = 0);
    // The destructor is marked override, so the base destructor is virtual. Deleting one of these
    // attributes through a ZelKeywordEnumAttribute pointer therefore runs the derived destructor
    // first.
    ~ZelColor_interpolation() override;

protected:
    // The result is a reference, so the table it names must live longer than any call to this
    // function. A table built as a local variable here would leave the caller holding a dangling
    // reference.
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG color-rendering
class ZelColor_rendering : public ZelKeywordEnumAttribute
{
public:
    explicit ZelColor_rendering(unsigned int value = 0);
    ~ZelColor_rendering() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG stroke-linecap
class ZelStroke_linecap : public ZelKeywordEnumAttribute
{
public:
    explicit ZelStroke_linecap(unsigned int value = 0);
    ~ZelStroke_linecap() override;

protected:
    // Because this is protected, code outside the ZelKeywordEnumAttribute hierarchy cannot call it
    // directly to get an attribute's table.
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG stroke-linejoin
class ZelStroke_linejoin : public ZelKeywordEnumAttribute
{
public:
    explicit ZelStroke_linejoin(unsigned int value = 0);
    ~ZelStroke_linejoin() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG fill-rule
class ZelFill_rule : public ZelKeywordEnumAttribute
{
public:
    explicit ZelFill_rule(unsigned int value = 0);
    ~ZelFill_rule() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG display
class ZelDisplay : public ZelKeywordEnumAttribute
{
public:
    // The explicit default constructor also rules out copy-list-initialization from empty braces.
    // ZelDisplay d = {}; fails to compile, while ZelDisplay d; and ZelDisplay d{}; both give value
    // word 0.
    explicit ZelDisplay(unsigned int value = 0);
    ~ZelDisplay() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG image-rendering
class ZelImage_rendering : public ZelKeywordEnumAttribute
{
public:
    explicit ZelImage_rendering(unsigned int value = 0);
    ~ZelImage_rendering() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG shape-rendering
class ZelShape_rendering : public ZelKeywordEnumAttribute
{
public:
    explicit ZelShape_rendering(unsigned int value = 0);
    ~ZelShape_rendering() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG text-rendering
class ZelText_rendering : public ZelKeywordEnumAttribute
{
public:
    explicit ZelText_rendering(unsigned int value = 0);
    ~ZelText_rendering() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG visibility
class ZelVisibility : public ZelKeywordEnumAttribute
{
public:
    // The default of 0 is the same in every class here, so default-constructed attributes of
    // different kinds hold the same number. What that number means is up to each class's table.
    explicit ZelVisibility(unsigned int value = 0);
    ~ZelVisibility() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG font-stretch
class ZelFont_stretch : public ZelKeywordEnumAttribute
{
public:
    explicit ZelFont_stretch(unsigned int value = 0);
    ~ZelFont_stretch() override;

protected:
    // The override keyword makes the compiler check this signature against the base. A different
    // return type or a missing const fails to build, instead of silently adding a new function.
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG font-style
class ZelFont_style : public ZelKeywordEnumAttribute
{
public:
    explicit ZelFont_style(unsigned int value = 0);
    ~ZelFont_style() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG font-variant
class ZelFont_variant : public ZelKeywordEnumAttribute
{
public:
    explicit ZelFont_variant(unsigned int value = 0);
    ~ZelFont_variant() override;

protected:
    // Being const, this lets the base fetch the table from a const attribute, for instance while
    // printing or comparing one.
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG font-weight
class ZelFont_weight : public ZelKeywordEnumAttribute
{
public:
    explicit ZelFont_weight(unsigned int value = 0);
    ~ZelFont_weight() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG alignment-baseline
class ZelAlignment_baseline : public ZelKeywordEnumAttribute
{
public:
    explicit ZelAlignment_baseline(unsigned int value = 0);
    ~ZelAlignment_baseline() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG direction
class ZelDirection : public ZelKeywordEnumAttribute
{
public:
    explicit ZelDirection(unsigned int value = 0);
    ~ZelDirection() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG dominant-baseline
class ZelDominant_baseline : public ZelKeywordEnumAttribute
{
public:
    explicit ZelDominant_baseline(unsigned int value = 0);
    ~ZelDominant_baseline() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG text-anchor
class ZelText_anchor : public ZelKeywordEnumAttribute
{
public:
    // Every constructor takes an unsigned int. A value from an unscoped enum converts to it
    // implicitly, but a value from an enum class needs a static_cast first.
    explicit ZelText_anchor(unsigned int value = 0);
    ~ZelText_anchor() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG unicode-bidi
class ZelUnicode_bidi : public ZelKeywordEnumAttribute
{
public:
    explicit ZelUnicode_bidi(unsigned int value = 0);
    ~ZelUnicode_bidi() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG writing-mode
class ZelWriting_mode : public ZelKeywordEnumAttribute
{
public:
    explicit ZelWriting_mode(unsigned int value = 0);
    ~ZelWriting_mode() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG overflow
class ZelOverflow : public ZelKeywordEnumAttribute
{
public:
    explicit ZelOverflow(unsigned int value = 0);
    ~ZelOverflow() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG clip-path
class ZelClip_path : public ZelKeywordEnumAttribute
{
public:
    explicit ZelClip_path(unsigned int value = 0);
    ~ZelClip_path() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG clip-rule
class ZelClip_rule : public ZelKeywordEnumAttribute
{
public:
    explicit ZelClip_rule(unsigned int value = 0);
    ~ZelClip_rule() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG clipPathUnits
class ZelclipPathUnits : public ZelKeywordEnumAttribute
{
public:
    // The name is ZelclipPathUnits, with a lowercase letter after the prefix. It is a separate
    // type from ZelClip_path and ZelClip_rule.
    explicit ZelclipPathUnits(unsigned int value = 0);
    ~ZelclipPathUnits() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG pointer-events
class ZelPointer_events : public ZelKeywordEnumAttribute
{
public:
    explicit ZelPointer_events(unsigned int value = 0);
    ~ZelPointer_events() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG baseline-shift
class ZelBaseline_shift : public ZelKeywordEnumAttribute
{
public:
    explicit ZelBaseline_shift(unsigned int value = 0);
    ~ZelBaseline_shift() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG glyph-orientation-vertical
class ZelGlyph_orientation_vertical : public ZelKeywordEnumAttribute
{
public:
    // Apart from its name and table, this class is identical to ZelGlyph_orientation_horizontal
    // below. Even so, a value of one cannot be passed where the other is expected.
    explicit ZelGlyph_orientation_vertical(unsigned int value = 0);
    ~ZelGlyph_orientation_vertical() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG glyph-orientation-horizontal
class ZelGlyph_orientation_horizontal : public ZelKeywordEnumAttribute
{
public:
    explicit ZelGlyph_orientation_horizontal(unsigned int value = 0);
    ~ZelGlyph_orientation_horizontal() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG kerning
class ZelKerning : public ZelKeywordEnumAttribute
{
public:
    explicit ZelKerning(unsigned int value = 0);
    ~ZelKerning() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG letter-spacing
class ZelLetter_spacing : public ZelKeywordEnumAttribute
{
public:
    explicit ZelLetter_spacing(unsigned int value = 0);
    ~ZelLetter_spacing() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG text-decoration
class ZelText_decoration : public ZelKeywordEnumAttribute
{
public:
    explicit ZelText_decoration(unsigned int value = 0);
    ~ZelText_decoration() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG word-spacing
class ZelWord_spacing : public ZelKeywordEnumAttribute
{
public:
    explicit ZelWord_spacing(unsigned int value = 0);
    ~ZelWord_spacing() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG zoomAndPan
class ZelZoomAndPan : public ZelKeywordEnumAttribute
{
public:
    explicit ZelZoomAndPan(unsigned int value = 0);
    ~ZelZoomAndPan() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG lengthAdjust
class ZelLengthAdjust : public ZelKeywordEnumAttribute
{
public:
    explicit ZelLengthAdjust(unsigned int value = 0);
    ~ZelLengthAdjust() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG markerUnits
class ZelMarkerUnits : public ZelKeywordEnumAttribute
{
public:
    explicit ZelMarkerUnits(unsigned int value = 0);
    ~ZelMarkerUnits() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG orient
class ZelOrient : public ZelKeywordEnumAttribute
{
public:
    // The parameter is unsigned, so ZelOrient o(-1); still compiles through a sign conversion and
    // starts at the largest unsigned int value.
    explicit ZelOrient(unsigned int value = 0);
    ~ZelOrient() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG method
class ZelMethod : public ZelKeywordEnumAttribute
{
public:
    explicit ZelMethod(unsigned int value = 0);
    ~ZelMethod() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG spacing
class ZelSpacing : public ZelKeywordEnumAttribute
{
public:
    explicit ZelSpacing(unsigned int value = 0);
    ~ZelSpacing() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// kind of a dimension
class ZelDimensionType : public ZelKeywordEnumAttribute
{
public:
    // Unlike its neighbours, this class is not labelled with an SVG attribute name. It still uses
    // the same base and the same constructor rules.
    explicit ZelDimensionType(unsigned int value = 0);
    ~ZelDimensionType() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG gradientUnits
class ZelGradientUnits : public ZelKeywordEnumAttribute
{
public:
    explicit ZelGradientUnits(unsigned int value = 0);
    ~ZelGradientUnits() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

// SVG spreadMethod
class ZelSpreadMethod : public ZelKeywordEnumAttribute
{
public:
    // A new attribute follows the same pattern: derive from ZelKeywordEnumAttribute, then give it
    // the explicit unsigned constructor, the override destructor and a KeywordTable override that
    // returns a long-lived table.
    explicit ZelSpreadMethod(unsigned int value = 0);
    ~ZelSpreadMethod() override;

protected:
    const ZelEnumKeywordTable& KeywordTable() const override;
};

#endif // ZELSVGENUMERATIONS_H

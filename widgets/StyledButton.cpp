/*
 * Shows and edits one value of a kind chosen by m_Type: a QColor, a ZelColor, a QFont, a
 * ZelFontSpec or a brush pattern. The setters store a value, switch m_Type, refresh the tooltip,
 * ask for a new size hint and repaint. paintEvent uses m_Type to draw either a filled swatch or
 * the family name inside swatchRect(). A click goes to onEditor, which opens the matching dialog
 * through DialogSeam::current(); editColor and editFont store only an accepted choice and then
 * emit changed(). m_Brush is shared by the colour and picture kinds, and a ZelColor editor copies
 * its colour into it at each paint.
 */
#include "StyledButton.h"

#include "DialogSeam.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

StyledButton::StyledButton(QWidget* parent, ButtonType type)
    : QPushButton(parent)
    , m_Type(type)
    , m_Brush(Qt::darkGray, Qt::SolidPattern)
{
    // Every click goes to onEditor, which reads m_Type at click time. A later setter therefore
    // changes which dialog opens, without any reconnecting.
    connect(this, &QAbstractButton::clicked, this, &StyledButton::onEditor);
}

StyledButton::~StyledButton() = default;

void StyledButton::setColor(const QColor& color)
{
    m_Type = ColorEditor;
    m_Brush.setColor(color);
    // updateGeometry is needed because sizeHint depends on the family name. A colour editor has no
    // name, so it falls back to the plain button's hint.
    showFamilyInToolTip();
    updateGeometry();
    update();
}

void StyledButton::setFont(const QFont& font)
{
    m_Font = font;
    m_Type = FontEditor;
    showFamilyInToolTip();
    updateGeometry();
    update();
}

void StyledButton::setSvgColor(const ZelColor& color)
{
    m_SvgColor = color;
    m_Type = ZelColorEditor;
    showFamilyInToolTip();
    updateGeometry();
    update();
}

void StyledButton::setSvgFont(const ZelFontSpec& font)
{
    m_SvgFont = font;
    m_Type = ZelFontSpecEditor;
    showFamilyInToolTip();
    updateGeometry();
    update();
}

void StyledButton::setButtonType(ButtonType type)
{
    m_Type = type;
    showFamilyInToolTip();
    updateGeometry();
    update();
}

void StyledButton::setBrush(const QBrush& brush)
{
    m_Brush = brush;
    if (m_Type == PixmapEditor)
        m_Brush.setColor(Qt::darkGray);
    update();
}

void StyledButton::setPixmap(const QPixmap&)
{
}

bool StyledButton::openPixmap()
{
    // An empty name means the dialog was cancelled. In that case m_PixmapFileName keeps its
    // earlier value.
    const QString name = DialogSeam::current().getOpenFileName(this, tr("Open Image"), QString(),
                                                                buildImageFormatList());
    if (name.isEmpty())
        return false;
    m_PixmapFileName = name;
    return true;
}

QString StyledButton::buildImageFormatList() const
{
    return tr("All Files (*.*)");
}

QRect StyledButton::swatchRect() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The swatch is inset by 2 px at the top and left and by 3 px at the right and bottom, because
    // QRect::right() is left + width - 1. For contents running from 0 to 99 (100 wide), the swatch
    // runs from 2 to 96, which is 95 wide.
    return QRect(QPoint(contents.left() + 2, contents.top() + 2),
                 QPoint(contents.right() - 3, contents.bottom() - 3));
}

QString StyledButton::familyName() const
{
    // The colour and picture kinds have no name. sizeHint, the tooltip and shownText all treat the
    // empty result as "nothing to write".
    switch (m_Type) {
    case FontEditor:
        return m_Font.family();
    case ZelFontSpecEditor:
        return m_SvgFont.m_Family;
    default:
        return QString();
    }
}

// Measured in the button's own font (QWidget::font(), not the edited one), in which
// the name is written. Worked out at every paint, so a resize shows more or less of it.
QString StyledButton::shownText() const
{
    const QString name = familyName();
    if (name.isEmpty())
        return name;
    // A button narrower than its padding gives a negative swatch width, which is clamped to 0
    // here.
    return fontMetrics().elidedText(name, Qt::ElideRight, qMax(0, swatchRect().width()));
}

QSize StyledButton::sizeHint() const
{
    const QSize hint = QPushButton::sizeHint();
    const QString name = familyName();
    if (name.isEmpty())
        return hint;
    // The name is written inside the swatch, which keeps a few pixels off the contents.
    QStyleOptionButton option;
    option.initFrom(this);
    // The swatch is 5 px narrower than the contents. Asking for text width t + 6 therefore leaves
    // a swatch t + 1 wide, which fits the whole name.
    const QSize contents(fontMetrics().horizontalAdvance(name) + 6, fontMetrics().height());
    const QSize wanted = style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
    // Only the width grows. The height stays the plain button's hint.
    return QSize(qMax(hint.width(), wanted.width()), hint.height());
}

void StyledButton::showFamilyInToolTip()
{
    const QString name = familyName();
    if (!name.isEmpty()) {
        setToolTip(name);
        m_FamilyToolTip = name;
    } else if (!m_FamilyToolTip.isEmpty()) {
        if (toolTip() == m_FamilyToolTip)
            setToolTip(QString());
        m_FamilyToolTip.clear();
    }
}

void StyledButton::paintEvent(QPaintEvent* event)
{
    // The base class draws the button frame first, so the swatch or name is painted over it.
    QPushButton::paintEvent(event);

    // The ZelColor is copied into m_Brush at every paint. After a paint, color() therefore returns
    // the ZelColor's RGB value with full opacity.
    if (m_Type == ZelColorEditor) {
        int red = 0;
        int green = 0;
        int blue = 0;
        m_SvgColor.Get(red, green, blue);
        m_Brush.setColor(QColor(red, green, blue, 255));
    }

    QPainter painter(this);
    const QRect swatch = swatchRect();
    switch (m_Type) {
    case ColorEditor:
    case ZelColorEditor:
        // The colour kinds always fill solid, whatever the brush's style. Only the picture kind
        // uses the brush's own pattern.
        painter.setBrush(QBrush(m_Brush.color(), Qt::SolidPattern));
        painter.drawRects(&swatch, 1);
        break;
    case PixmapEditor:
        painter.setBrush(m_Brush);
        painter.drawRects(&swatch, 1);
        break;
    case FontEditor:
    case ZelFontSpecEditor:
        painter.drawText(swatch, Qt::AlignCenter, shownText());
        break;
    }
}

void StyledButton::onEditor()
{
    switch (m_Type) {
    case ColorEditor:
        editColor(m_Brush.color(), false);
        break;
    case ZelColorEditor: {
        QColor start;
        m_SvgColor.Get(start);
        editColor(start, true);
        break;
    }
    case PixmapEditor:
        emit changed();
        break;
    case FontEditor:
        editFont(m_Font, false);
        break;
    case ZelFontSpecEditor:
        editFont(svgFontOnThisDevice(), true);
        break;
    }
}

void StyledButton::editColor(QColor start, bool svg)
{
    // An invalid colour means the dialog was cancelled. The value stays unchanged and changed() is
    // not emitted.
    const QColor chosen = DialogSeam::current().getColor(start, this, tr("Color"),
                                                         QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return;
    if (svg)
        m_SvgColor.Set(chosen.red(), chosen.green(), chosen.blue());
    else
        m_Brush.setColor(chosen);
    update();
    emit changed();
}

void StyledButton::editFont(const QFont& start, bool svg)
{
    bool ok = false;
    // ok is false when the dialog was cancelled. Nothing is stored and changed() is not emitted.
    const QFont chosen = DialogSeam::current().getFont(&ok, start, nullptr, QString());
    if (!ok)
        return;
    if (svg)
        m_SvgFont = chosen;
    else
        m_Font = chosen;
    showFamilyInToolTip();
    update();
    emit changed();
}

// Sizes given in physical or relative units need the button's resolution, height
// and text metrics. A painter cannot be opened on a widget outside its paint
// event, so an image of the button's size and resolution stands in for it.
QFont StyledButton::svgFontOnThisDevice() const
{
    // A widget of zero width or height would give a null image, which a painter cannot open. Each
    // side is therefore at least 1 px.
    QImage device(qMax(1, width()), qMax(1, height()), QImage::Format_ARGB32_Premultiplied);
    // Dots per inch are converted to dots per metre. For example, 96 dpi / 0.0254 gives 3779.5,
    // which rounds to 3780.
    device.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    device.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter painter(&device);
    // The painter carries the button's own font, so any size given relative to a font is measured
    // against the font the button draws in.
    painter.setFont(QWidget::font());
    QFont font;
    m_SvgFont.get(font, &painter);
    return font;
}

#ifndef STYLEDBUTTON_H
#define STYLEDBUTTON_H

// A push button that shows a sample of what it edits (a colour swatch, a font
// family name or a brushed area) and, when clicked, opens the matching editor
// through the dialog seam. It emits changed() after the user accepted a value.
// A family name too long for the button is cut at its end ("DejaVu Sa..."), and
// the whole name is the button's tooltip.

#include "ZelColor.h"
#include "ZelFontSpec.h"

#include <QBrush>
#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QString>

class StyledButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QBrush brush READ brush WRITE setBrush)

public:
    enum ButtonType {
        ColorEditor = 0,
        PixmapEditor = 1,
        FontEditor = 2,
        ZelColorEditor = 3,
        ZelFontSpecEditor = 4
    };
    Q_ENUM(ButtonType)

    // Forms built by uic create the button with only a parent: it starts as a
    // colour editor, and a binder later sets the kind from its variable.
    explicit StyledButton(QWidget* parent = nullptr, ButtonType type = ColorEditor);
    ~StyledButton() override;

    // Each setter also makes the button the matching kind of editor.
    void setColor(const QColor& color);
    void setFont(const QFont& font);
    void setSvgColor(const ZelColor& color);
    void setSvgFont(const ZelFontSpec& font);
    void setButtonType(ButtonType type);
    // A picture button keeps the brush's pattern but paints it dark grey.
    void setBrush(const QBrush& brush);
    // Pictures are not shown: the button keeps no pixmap.
    void setPixmap(const QPixmap& pixmap);

    ButtonType buttonType() const { return m_Type; }
    QColor color() const { return m_Brush.color(); }
    // The edited font, not the font the button draws its own text in.
    QFont font() const { return m_Font; }
    ZelColor svgcolor() const { return m_SvgColor; }
    ZelFontSpec svgfont() const { return m_SvgFont; }
    QBrush brush() const { return m_Brush; }
    QPixmap pixmap() const { return QPixmap(); }
    QString pixmapFileName() const { return m_PixmapFileName; }
    // The text the button writes: a font editor's family name, elided at its end
    // when it is wider than the button's inside; empty for the other kinds.
    QString shownText() const;
    // A font editor asks for room for its whole family name, so that a layout that
    // can give it shows the name uncut.
    QSize sizeHint() const override;

    // Asks for a picture file; true when one was chosen.
    bool openPixmap();
    QString buildImageFormatList() const;

signals:
    void changed();

public slots:
    virtual void onEditor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect swatchRect() const;
    QString familyName() const;
    void showFamilyInToolTip();
    void editColor(QColor start, bool svg);
    void editFont(const QFont& start, bool svg);
    QFont svgFontOnThisDevice() const;

    ButtonType m_Type;
    QString m_PixmapFileName;
    QBrush m_Brush;
    QFont m_Font;
    ZelColor m_SvgColor;
    ZelFontSpec m_SvgFont;
    // The tooltip the button gave itself, so that a change of kind removes only that one.
    QString m_FamilyToolTip;
};

#endif // STYLEDBUTTON_H

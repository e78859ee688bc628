#pragma once
// A push button with a picture whose tag of our own changes the drawing:
// 0 the usual picture-and-caption layout, 1 the picture 3 pixels from the
// left edge with the caption laid out over the whole button, 2 no picture.
// Editors use 1 and 2 as a mark that a feature holds something; a button
// made without a picture shows a green dot for 1, and with either tag asks
// for the room of the dot beside its caption.
#include <QPushButton>

class TPngBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TPngBitBtn(QWidget* parent = nullptr);
    TPngBitBtn(const QString& sCaption, QWidget* parent = nullptr);

    int Tag() const { return nTag; }
    // Stores the tag and repaints, also when it did not change.
    void SetTag(int Value);

    // Layout of tags 1 and 2; an empty picture rectangle when none is drawn.
    QRect RectImagen() const;
    QRect RectTexto() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString TextoVisible() const;   // the caption as drawn, without its shortcut marks

    int nTag = 0;
};

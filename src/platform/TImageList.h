#pragma once
// A list of pictures of one size, drawn by index (the image lists that list
// boxes, trees and buttons take their marks from).
#include <QList>
#include <QObject>
#include <QPixmap>

class QPainter;

class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(int nAncho = 16, int nAlto = 16, QObject* parent = nullptr);

    int Width() const { return nAncho; }
    int Height() const { return nAlto; }
    int Count() const { return int(imagenes.size()); }
    // Pictures of another size are scaled to the list's size.
    int Add(const QPixmap& imagen);
    void Clear() { imagenes.clear(); }
    QPixmap Imagen(int nIndice) const { return imagenes.value(nIndice); }
    void Draw(QPainter& p, int x, int y, int nIndice, bool fHabilitada = true) const;

private:
    int nAncho, nAlto;
    QList<QPixmap> imagenes;
};

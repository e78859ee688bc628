#pragma once
// Test fixtures for the version reader: a version block in the Windows
// layout and a small PE file whose resources hold it.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct TTablaVersion {
    QString sClave;   // language and code page as 8 hexadecimal digits
    QList<QPair<QString, QString>> valores;
};

// The block: the translation entries (language, code page) and the string
// tables; without fConLista the block has no translation list at all.
QByteArray BloqueVersionPrueba(const QList<QPair<quint16, quint16>>& traducciones, const QList<TTablaVersion>& tablas,
                               bool fConLista = true);
// A PE32+ image with one .rsrc section holding the block as its version resource.
QByteArray ImagenPE(const QByteArray& bloque);

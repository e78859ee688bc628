#pragma once
// The shared code list of one runtime-flow build: every compiled condition
// is stored once, its text in slCond and its code in slCodComp, index for
// index. Elements refer to a code by its 0-based index.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TCodigosFlujo {
public:
    QStringList slCond;
    QStringList slCodComp;
    // Save mode: references are normalised in the model as they are written.
    bool fGuardando = true;

    // Index of the pair (text, code). Texts compare with ASCII case folded;
    // a text already held with another code gets an entry of its own.
    // *pNuevo tells whether the pair was appended.
    int DameIndiceCodComp(const QString& sTexto, const QString& sCodigo, bool* pNuevo = nullptr);

private:
    QHash<QString, QList<int>> indice;
};

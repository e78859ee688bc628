// Comparison of the compiler's last code with a stored one.
#include "expr/TCompExpAri.h"

#include "expr/RutinasEjecucion.h"

#include <QBuffer>

// Double quotes are replaced wherever they stand, also when no pair wraps the text. Traced: "a"b"
// loses its ends to give a"b and then reads a'b, while a lone " is too short to strip and becomes
// '.
QString NormalizaCadenaPool(QString s)
{
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'))) s = s.mid(1, s.size() - 2);
    s.replace(QLatin1Char('"'), QLatin1Char('\''));
    return s;
}

bool ArgumentoIgual(const Tr& propio, const Tr& ref, bool fResultado)
{
    // One-sided: a null in the own code accepts whatever the reference holds, while a null only in
    // the reference fails the type test below, so the two parameters cannot be swapped.
    if (propio.t == nulo) return true;
    if (propio.t != ref.t) return false;
    switch (propio.t) {
    case enteros:
    case cadenas: return propio.i == ref.i;
    case reales: return IgualReal(propio.r, ref.r);
    case interval: return propio.r1 == ref.r1 && propio.r2 == ref.r2;
    case posicion: return propio.p == ref.p;
    case intervalcad: return propio.i1 == ref.i1 && propio.i2 == ref.i2;
    case etiqueta: return !fResultado || propio.e == ref.e;
    default: return true;
    }
}

bool TCompExpAri::Comparar(const QByteArray& mst)
{
    QByteArray copia = mst;
    QBuffer buf(&copia);
    buf.open(QIODevice::ReadOnly);
    return Comparar(buf);
}

bool TCompExpAri::Comparar(QIODevice& mst)
{
    TCompExpAri R(Estudi);
    if (!mst.seek(0)) return false;
    R.Abrir(mst);
    const TCodComp& propio = *CodigoComp;
    const TCodComp& ref = *R.CodigoComp;
    const int n = propio.NumLinCodComp();
    if (n != ref.NumLinCodComp() || propio.ListaCadenas().size() != ref.ListaCadenas().size()) return false;
    const Instruccion* a = propio.PtrCodigo();
    const Instruccion* b = ref.PtrCodigo();
    // Opcodes are checked over the whole code before the pool is touched, so a different program
    // leaves the pool unchanged.
    for (int k = 0; k < n; ++k)
        if (a[k].cod != b[k].cod) return false;
    for (int k = 0; k < propio.ListaCadenas().size(); ++k) {
        if (propio.ListaCadenas()[k] == ref.ListaCadenas()[k]) continue;
        // The own entry stays rewritten even if a later check returns false. propio refers to the
        // same object, so the next line reads the new text.
        CodigoComp->PonCadena(k, NormalizaCadenaPool(propio.ListaCadenas()[k]));
        if (propio.ListaCadenas()[k] != ref.ListaCadenas()[k]) return false;
    }
    for (int k = 0; k < n; ++k) {
        if (!ArgumentoIgual(a[k].arg1, b[k].arg1, false) || !ArgumentoIgual(a[k].arg2, b[k].arg2, false)
            || !ArgumentoIgual(a[k].res, b[k].res, true))
            return false;
        if (a[k].cod != FIN && a[k].btipo != b[k].btipo) return false;
    }
    return true;
}

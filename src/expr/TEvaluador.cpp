#include "expr/TEvaluador.h"

#include "model/EstudioActual.h"
#include "expr/FormasCodigo.h"
#include "expr/TCompExpAri.h"

#include <QBuffer>

namespace {

QString Condicion(const QString& sCond) { return QStringLiteral("RESULT:=") + sCond + QLatin1Char(';'); }

bool ComillasPares(const QString& sCad) { return sCad.count(QLatin1Char('"')) % 2 == 0; }

}   // namespace

TEvaluador::TEvaluador() = default;
TEvaluador::~TEvaluador() = default;

TCompExpAri& TEvaluador::Compilador()
{
    if (!CompEA) CompEA = std::make_unique<TCompExpAri>(DameEstudio(), QString(), false);
    return *CompEA;
}

bool TEvaluador::Ejecuta(int m, double& dResul)
{
    const bool fBien = m < 0 || CompEA->CodComp().Ejecutar(0, m);
    dResul = CompEA->GetResultado();
    return fBien;
}

bool TEvaluador::OpeExpAri(const QString& sCad, double& dResul, int m)
{
    TCompExpAri& comp = Compilador();
    if (comp.lineas != sCad || !correcta) {
        correcta = false;
        nComprobacion = cpNinguna;
        comp.NuevaExpresion(sCad);
        comp.OpeExpAri();
        if (comp.mal) return false;
        Ejecuta(m, dResul);
        correcta = true;
        nComprobacion = cpEjecucion;
        slExpresion = sCad;
        return true;
    }
    Ejecuta(m, dResul);
    return true;
}

bool TEvaluador::OpeExpLog(const QString& sCad, bool& fResul, int m)
{
    double d = 0;
    const bool fBien = OpeExpAri(Condicion(sCad), d, m);
    fResul = d == 1;
    return fBien;
}

bool TEvaluador::OpeExpAriCom(QIODevice& ms, double& dResul, int m)
{
    try {
        QString sTexto;
        if (!ms.seek(0) || !LeeBloqueFuente(ms, sTexto) || sTexto.isEmpty()) return false;
        TCompExpAri& comp = Compilador();
        if (comp.lineas != sTexto || !correcta) {
            correcta = false;
            nComprobacion = cpNinguna;
            if (!ms.seek(0) || !comp.Abrir(ms)) return false;
            slExpresion = sTexto;
            correcta = true;
            nComprobacion = cpEjecucion;
        }
        return Ejecuta(m, dResul);
    } catch (...) {
        return false;
    }
}

bool TEvaluador::OpeExpAriCom(const QByteArray& ms, double& dResul, int m)
{
    if (ms.isEmpty()) return false;
    QByteArray copia = ms;
    QBuffer buf(&copia);
    buf.open(QIODevice::ReadOnly);
    return OpeExpAriCom(buf, dResul, m);
}

bool TEvaluador::OpeExpLogCom(const QByteArray& ms, bool& fResul, int m)
{
    double d = 0;
    const bool fBien = OpeExpAriCom(ms, d, m);
    fResul = d == 1;
    return fBien;
}

bool TEvaluador::Comprueba(const QString& sCad, TComprobacion nPregunta)
{
    if (sCad == slExpresion && nComprobacion == nPregunta) return correcta;
    TCompExpAri& comp = Compilador();
    comp.NuevaExpresion(sCad);
    comp.OpeExpAri();
    if (nPregunta == cpAritmetica) correcta = !comp.mal && comp.tipoRes != tboolean;
    else correcta = !comp.mal && comp.tipoRes == tboolean && ComillasPares(sCad);
    slExpresion = sCad;
    nComprobacion = nPregunta;
    return correcta;
}

bool TEvaluador::ExpAri(const QString& sCad) { return Comprueba(sCad, cpAritmetica); }

bool TEvaluador::ExpLog(const QString& sCad) { return Comprueba(sCad, cpLogica); }

bool TEvaluador::ExpLogListVar(const QString& sCad, const QStringList*& slVar)
{
    const bool fBien = Comprueba(sCad, cpLogica);
    slVar = fBien ? &CompEA->ListaVarUtil() : nullptr;
    return fBien;
}

TipoObj TEvaluador::TipoResult() const { return CompEA ? CompEA->tipoRes : tvacio; }

bool EsCondicionValida(const QString& sCond)
{
    TEvaluador ev;
    return ev.ExpLog(Condicion(sCond));
}

bool EsCondicionValidaListVar(const QString& sCond, QStringList& slVars)
{
    TEvaluador ev;
    const QStringList* sl = nullptr;
    if (!ev.ExpLogListVar(Condicion(sCond), sl)) return false;
    slVars.append(*sl);
    return true;
}

bool EvaluaCondicion(const QString& sCond, bool& fResul)
{
    fResul = false;
    if (sCond.isEmpty()) return false;
    TEvaluador ev;
    double d = 0;
    const bool fBien = ev.OpeExpAri(Condicion(sCond), d, 2) && ev.TipoResult() == tboolean;
    fResul = d == 1;
    return fBien;
}

bool EvaluaExpAri(const QString& sProg, double& dResul)
{
    dResul = dValorMinimo;
    TEvaluador ev;
    return ev.OpeExpAri(sProg, dResul, 2) && ev.TipoResult() != tboolean;
}

bool EvaluaCondicionCompilada(const QByteArray& ms, bool& fResul)
{
    TEvaluador ev;
    double d = 0;
    const bool fBien = ev.OpeExpAriCom(ms, d, 2);
    fResul = d == 1;
    return fBien;
}

/*
 * Holds the one shared compiler and sends name and quota lookups to whatever is plugged into
 * gCompilador, with a fallback where a lookup is empty. CompilaCondicionTexto borrows that
 * compiler for a condition, while HuellaCompilacion folds what a compile depends on into one
 * number, so that a kept result can be matched against the present state.
 */
#include "expr/CompiladorCompartido.h"

#include "common/FormatoRegional.h"
#include "expr/TCompExpAri.h"

#include <QHash>

TEstadoCompilador gCompilador;

void ReiniciarEstadoCompilador() { gCompilador.pCompilador.reset(); }

void NuevoCompiladorCompartido(TEstudioQue* est)
{
    gCompilador.pCompilador = std::make_unique<TCompExpAri>(est, QString(), false);
}

TCompExpAri& CompiladorCompartido()
{
    if (!gCompilador.pCompilador) NuevoCompiladorCompartido(nullptr);
    return *gCompilador.pCompilador;
}

bool BuscaIdentificadorCompilador(const QString& sIdent, int& nNumero, int& nTipo)
{
    if (gCompilador.BuscaIdentificador) return gCompilador.BuscaIdentificador(sIdent, nNumero, nTipo);
    QString sNombre = sIdent;
    for (QChar& c : sNombre)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    // An unknown name leaves -1 here and nTipo as it was; the two pseudo-variables end with -2,
    // which tells them from a registry number.
    nNumero = -1;
    if (sNombre == QLatin1String("REG_ACT")) nTipo = tvBoolean;
    else if (sNombre == QLatin1String("RESULT")) nTipo = tvNumMet;
    else return false;
    nNumero = -2;
    return true;
}

std::optional<quint64> HuellaCompilacion()
{
    if (!gCompilador.HuellaEstudio) return std::nullopt;
    quint64 h = gCompilador.HuellaEstudio();
    // Every step multiplies what came before, so the order of the calls is part of the result.
    const auto mezcla = [&h](quint64 x) { h = (h ^ x) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; };
    mezcla(TEnlaceCompilador<TBuscaIdentificadorFn>::Cambios());
    mezcla(TEnlaceCompilador<TCuotasEstudioFn>::Cambios());
    mezcla(TEnlaceCompilador<THuellaEstudioFn>::Cambios());
    mezcla(quint64(reinterpret_cast<quintptr>(gCompilador.pCompilador.get())));
    if (gCompilador.pCompilador) mezcla(quint64(reinterpret_cast<quintptr>(gCompilador.pCompilador->Estudi)));
    const TFormatoRegional& f = FormatoRegional();
    mezcla(f.DecimalSeparator.unicode());
    mezcla(qHash(f.ShortDateFormat));
    mezcla(qHash(f.LongTimeFormat));
    return h;
}

quint64 HuellaCuotasCompilacion() { return gCompilador.HuellaCuotas ? gCompilador.HuellaCuotas() : 0; }

QList<TCuotaCompilada> CuotasEstudioActual()
{
    // Counted even when no lookup is plugged in and the list comes back empty.
    ++gCompilador.nLecturasCuotas;
    return gCompilador.CuotasEstudio ? gCompilador.CuotasEstudio() : QList<TCuotaCompilada>();
}

bool CompilaCondicionTexto(const QString& sCond, QString& sCodComp, QByteArray& mst, QString* sError)
{
    TCompExpAri& comp = CompiladorCompartido();
    // The compiler is shared, so its verbosity is put back once the compile has run.
    const bool fVerbosidad = comp.verbosidad;
    comp.SetGenTexto(sError != nullptr);
    comp.NuevaExpresion(QStringLiteral("RESULT:=") + sCond + QLatin1Char(';'));
    comp.OpeExpAri();
    comp.SetGenTexto(fVerbosidad);
    if (sError) *sError = comp.sError;
    if (comp.mal || comp.tipoRes != tboolean) {
        sCodComp.clear();
        mst.clear();
        return false;
    }
    sCodComp = comp.MostrarJSON();
    mst = comp.Guardar();
    return true;
}

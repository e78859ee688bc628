#pragma once
// A study built piece by piece for the runtime flow tests, and the flow of
// it in save or simulation mode. Expected documents are JSON texts in which
// $1, $2 … stand for the compiled code texts given.
#include "../editing/EntornoEdicion.h"
#include "checking/EstadoFlujo.h"
#include "checking/ListasColeccion.h"
#include "common/JsonUtil.h"
#include "model/GlobalesArchivo.h"
#include "model/Compilacion.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <ostream>

class EntornoFlujo : public EntornoEdicion {
protected:
    void TearDown() override
    {
        ReiniciarListasColeccion();
        ReiniciarEstadoFlujo();
        ReiniciarEstadoArchivo();
        EntornoEdicion::TearDown();
    }

    TPregunta& Preg(const char* sNombre, int nPag = 1)
    {
        while (NumPaginas() < nPag) AnyadePagina(U("Pantalla"));
        NuevaPregunta(nPag, U(sNombre));
        return *DamePregunta(nPag, NumPreguntas(nPag));
    }
    // A field of fixed size, placed at the end of the question.
    static TVariableQue& Var(const char* sNombre, const TPregunta& q, TTipoVar T = tvCatNom)
    {
        const int n = NuevaVariable(U(sNombre), T, true);
        AnyadeVariablePreg(q.nPag, q.nPreg, n);
        TVariableQue& v = *DameVariable(n);
        v.nTamCamGra = 2;
        v.nLon1 = 2;
        v.nLon2 = 0;
        v.sValIntro.clear();
        return v;
    }
    template <typename H>
    static H& Cond(TListaPropia<H>& l, const char* sDestino, const char* sCond)
    {
        auto h = std::make_unique<H>();
        if constexpr (requires { h->sNomVar; }) h->sNomVar = U(sDestino);
        h->sCondicion = U(sCond);
        H& r = *h;
        l.Add(std::move(h));
        return r;
    }

    // The flow as the study writer or the simulator asks for it.
    json::object Flujo(bool fGuardando)
    {
        if (fGuardando) CreaListasDependencias();
        CreaListaDestinosBotones();
        json::object o;
        Est().CrearFlujo(o, fGuardando);
        if (fGuardando) LiberaListasDependencias();
        return o;
    }
    // The compiled code text of a condition.
    static QString Codigo(const char* sCond)
    {
        TExpComp e;
        e.sCondicion = U(sCond);
        EXPECT_TRUE(CompilaCondicionDirecta(e)) << sCond;
        return e.sCodComp;
    }
    static json::value Esperado(const char* sTexto, const QStringList& slCodigos = {})
    {
        QString s = U(sTexto);
        for (qsizetype i = slCodigos.size(); i >= 1; --i) {
            json::string js = AJson(slCodigos[i - 1]);
            s.replace(u'$' + QString::number(i), AQString(json::serialize(js)));
        }
        json::value v;
        QString sError;
        EXPECT_TRUE(JsonDeTexto(s, v, &sError)) << sError.toStdString() << "\n" << s.toStdString();
        return v;
    }
    static json::array& Elementos(json::object& doc) { return doc["flujo"].as_array(); }
};

inline std::ostream& operator<<(std::ostream& os, const json::object& o) { return os << json::serialize(o); }

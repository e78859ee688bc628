#pragma once
// A message responder for the study life-cycle tests.
#include "common/Mensajes.h"

#include <QList>
#include <QString>
#include <deque>

// Questions take the next queued answer (default Yes); other messages are
// just recorded.
struct TRespuestas {
    TRespuestas()
    {
        EstablecerRespondedorMensajes([this](const TMensaje& m) {
            men.append(m);
            if (m.nTipo != nMsgSiNo && m.nTipo != nMsgSiNoCancelar) return nResAceptar;
            if (cola.empty()) return nResSi;
            int r = cola.front();
            cola.pop_front();
            return r;
        });
    }
    ~TRespuestas() { EstablecerRespondedorMensajes({}); }
    bool Hay(const QString& s) const
    {
        for (const TMensaje& m : men)
            if (m.sTexto.contains(s)) return true;
        return false;
    }
    int Preguntas() const
    {
        int n = 0;
        for (const TMensaje& m : men) n += m.nTipo == nMsgSiNo || m.nTipo == nMsgSiNoCancelar;
        return n;
    }
    QList<TMensaje> men;
    std::deque<int> cola;
};

#pragma once
// A message responder and small helpers for the study life-cycle tests.
#include "app/CicloEstudio.h"
#include "app/GlobalesApp.h"
#include "dialogs/wizards/FRAsisEst.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <deque>

inline QByteArray LeerBytes(const QString& s)
{
    QFile f(s);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The studies folder with a trailing '/'.
inline QString CarpetaEstudiosPrueba()
{
    QString s = gComun.sCarpetaEstudios;
    return s.endsWith(QLatin1Char('/')) ? s : s + QLatin1Char('/');
}

// A new study's wizard needs an automatic-texts language and a first
// language: a small textos.json in the program folder and the first choice.
inline void RellenarIdiomaAsistente(TFormAsisEst& a)
{
    const QString sRuta = gComun.sCarpetaPrograma + QStringLiteral("textos.json");
    if (!QFile::exists(sRuta)) {
        QFile f(sRuta);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"idiomas":[{"id":1,"des":"Espa\u00f1ol"}],"textos":[{"id":1,"txt":[{"id":1,"trad":"Siguiente"}]}],)"
                    R"("pagaa":[{"id":1,"txt":[{"id":1,"trad":"Fin"}]}]})");
    }
    a.FormShow();
    if (a.sTipo == QLatin1String("copia")) return;
    if (a.CmbIdioma->count() > 0) a.CmbIdioma->setCurrentIndex(0);
    if (a.EditIdioma->text().isEmpty()) a.EditIdioma->setText(QStringLiteral("Español"));
}

// When d is the study creation wizard: OK with that code; its result, else -1.
inline int AceptarAsistenteEstudio(QDialog& d, const QString& sCodigo = QStringLiteral("NUEV"))
{
    auto* a = qobject_cast<TFormAsisEst*>(&d);
    if (!a) return -1;
    RellenarIdiomaAsistente(*a);
    a->EditCodigo->setText(sCodigo);
    a->btnAceptarClick();
    return a->result();
}

// A start-up study with that code and name saved as a new study; its file.
inline QString EstudioGuardadoPrueba(const QString& sCodigo, const QString& sNombre)
{
    CrearEstudioInicial();
    DameEstudio()->sCodigo = sCodigo;
    DameEstudio()->sNomEst = sNombre;
    gApp.fEstudioNuevo = true;
    bool fSalir = true;
    GuardarEstudio(fSalir, {});
    return CarpetaEstudiosPrueba() + sCodigo + QLatin1Char('/') + sCodigo + QStringLiteral(".KRM");
}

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

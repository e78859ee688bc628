#pragma once
// What the sections of the whole-study check share while one check runs.
#include "common/TIntegerList.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class TEstudioQue;
class TImagen;
class TPregunta;
class TSonido;
class TTexto;
class TVariableQue;
class TVideo;
class TExpComp;
class TSaltoQue;
class TFiltroQue;

struct TComprobacion {
    TComprobacion(TEstudioQue& e, bool fGuardando, bool fCompilar);

    TEstudioQue& e;
    bool fGuardando;
    bool fCompilar;
    QStringList& slErr;
    QStringList& slWar;
    // Block values of the questions that hold the individual selector.
    TIntegerList ilSelector;
    // Names (ASCII letters folded) of the quota groups' fields.
    QSet<QString> setCuotas;
    // Registry entries per folded name.
    QHash<QString, int> hNumVariables;
    // Media registries: folded name to the highest registry number.
    QHash<QString, int> hImagenes, hSonidos, hVideos;
    // Registry number of every medium (the object of its registry entry).
    QHash<const void*, int> hNumMedios;

    // Fills the indexes of the registries and rebuilds the quota groups.
    void Prepara();
};

// Folds the ASCII letters as the registries do.
QString Plegado(const QString& s);

// Compile-check without storing: of the holder itself, or of a copy of the
// condition text.
void CompruebaCondicion(TExpComp* pExp, const QString& sContexto);
void CompruebaCopiaCondicion(const QString& sCondicion, const QString& sContexto);
// True when the check of the holder (of the text) reports nothing; the
// holder's code is then cleared as CompruebaCondicion clears it.
bool CondicionSinError(TExpComp* pExp);
bool CopiaCondicionSinError(const QString& sCondicion);
// The same checks, the context made only for an error.
template <typename F>
void CompruebaCondicionCon(TExpComp* pExp, F&& contexto)
{
    if (!CondicionSinError(pExp)) CompruebaCondicion(pExp, contexto());
}
template <typename F>
void CompruebaCopiaCondicionCon(const QString& sCondicion, F&& contexto)
{
    if (!CopiaCondicionSinError(sCondicion)) CompruebaCopiaCondicion(sCondicion, contexto());
}

// Answer fields: the checks and repairs of one field at its place f (1-based)
// in question q.
void ComprobarCampo(TComprobacion& c, TVariableQue& v, TPregunta& q, int f);
// Texts and media of the design pass.
void ComprobarTexto(TComprobacion& c, TTexto& t);
void ComprobarImagen(TComprobacion& c, TImagen& m);
void ComprobarSonido(TComprobacion& c, TSonido& s);
void ComprobarVideo(TComprobacion& c, TVideo& v);
// The texts of the header (-1) or footer (-2).
void ComprobarTextosEncabezadoPie(TComprobacion& c, int nPag, const QString& sLugar);

// The "@" references of the text beyond the number of definitions.
int ReferenciasSinDefinir(const QString& sTexto, int nDefiniciones);
// The name is a field, video, sound or image of the registries.
bool EsElemento(const TComprobacion& c, const QString& sNombre);
// A special target of jumps or (fFiltro) filters.
bool EsDestinoEspecial(const QString& s, bool fFiltro);
// Jumps or filters: their conditions compile-checked (with fCompilar), their
// targets special (by the list of fFiltro) or elements of the study.
void CompruebaDestinos(TComprobacion& c, TListaPropia<TSaltoQue>& l, const char* sPatron, bool fFiltro,
                       const QString& sNom);
void CompruebaDestinos(TComprobacion& c, TListaPropia<TFiltroQue>& l, const char* sPatron, bool fFiltro,
                       const QString& sNom);

// Later sections of the check.
void ComprobarTablasItems(TComprobacion& c);
void ComprobarNombresCuotasAcciones(TComprobacion& c);
void ComprobarListasPreguntas(TComprobacion& c);
void ComprobarFlujosEspeciales(TComprobacion& c);
void ComprobarModulosEntidades(TComprobacion& c);
void ComprobarPaginasMacros(TComprobacion& c);

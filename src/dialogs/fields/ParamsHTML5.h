#pragma once
// The HTML5 widgets' parameter lists as data: the seven widget types, their
// default lists, the stored JSON form, and the plans that the text marker,
// drag-and-drop and carousel types derive from their parameters. Nothing
// here changes the study.
#include "model/Tipos.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TParamHTML5 {
    QString sNombre;
    QString sValor;
    bool operator==(const TParamHTML5&) const = default;
};
using TListaParamsHTML5 = QList<TParamHTML5>;

// One widget type, in the order of the type list.
struct TTipoHTML5 {
    const char* sCaption;
    const char* sTipo;       // the stored keyword
    TTipoVar tvNuevo;        // type of a new widget field
    int nAyuda;              // help topic
    const char* sDefectos;   // name=value&… ("null" for an empty value)
};
inline constexpr int nNumTiposHTML5 = 7;
enum : int { thFotoPanel, thZonasImagen, thVideoSlider, thMarcadorTxt, thDragDrop, thCarrusel, thEstrellas };
extern const TTipoHTML5 aTiposHTML5[nNumTiposHTML5];
// Help topic with no type chosen.
inline constexpr int nAyudaSinTipoHTML5 = 300340;
// Index of the type with that keyword; -1 for none.
int IndiceTipoHTML5(const QString& sTipo);

// "a=1&b=null&c" as (a, "1"), (b, ""), (c, ""): split at "&", then at the
// first "=".
TListaParamsHTML5 ParamsDeLista(const QString& sLista);

// The stored list: a JSON array of one-member objects whose values are
// strings. An empty or blank text is an empty list. False (and the list
// empty) for anything else.
bool LeeParamsHTML5(const QString& sParams, TListaParamsHTML5& lista);
// The JSON text of the list, in list order, pure ASCII.
QString EscribeParamsHTML5(const TListaParamsHTML5& lista);

// Index of the first parameter with that name (exact), -1 when none.
int BuscaParam(const TListaParamsHTML5& lista, const QString& sNombre);
// Its value; empty when missing.
QString ValorParam(const TListaParamsHTML5& lista, const QString& sNombre);
// "varsdestino" with that value placed right after "preguntas" (at the end
// when there is none); an earlier "varsdestino" is dropped.
void PonVarsDestino(TListaParamsHTML5& lista, const QString& sValor);

// Text marker: the words of "texto" ("<br>" and "<br />" as blanks, the plain
// text of the HTML, line breaks as blanks, split at blanks, empty words
// dropped; double quotes stay).
QStringList PalabrasMarcador(const QString& sTexto);
struct TCodigoPlan {
    QString sTexto;
    QString sValor;
    bool operator==(const TCodigoPlan&) const = default;
};
// The codes of a text marker; false with the warning text when "codigos"
// does not give one item per word. An empty "texto" gives no plan (fHay
// false): the codes stay as they are.
struct TPlanMarcador {
    bool fHay = false;
    QList<TCodigoPlan> codigos;
};
bool PlanMarcador(const TListaParamsHTML5& lista, TPlanMarcador& plan, QString& sError);

// Drag-and-drop, from the parameters and the destination names stored
// before (sVars), over the current study's registry.
struct TPlanDragDrop {
    QString sOrigen;
    TTipoVar tvAux = tvMul;
    QStringList sNomVars;          // the destination names of the list
    // Each registered field of sVars: its current name and the name it takes.
    QList<QPair<QString, QString>> actualizar;
    QStringList nuevos;            // destinations to create
    // Companion open-text fields of the new destinations: name, the open
    // field of the source it copies and the code value that opens it.
    struct TCompanero {
        QString sNombre, sDestino, sAbierta, sCodigo;
    };
    QList<TCompanero> companeros;
};
// False with the warning text for the first failed check: the source and
// destination rows and values, then every name the plan would create or
// rename to must be valid, not reserved and borne by no other element than
// the widget's own fields (sPropios).
bool PlanDragDrop(const TListaParamsHTML5& lista, const QStringList& sVars, const QStringList& sPropios,
                  TPlanDragDrop& plan, QString& sError);

// Carousel: one field per code of the widget field (widget + "_" + value),
// with a time field (+ "_T") when the list holds "varcontroltiempo".
struct TPlanCarrusel {
    QStringList slCampos;
    bool fTiempo = false;
    QString sVarsDestino;          // slCampos joined by "#"
};
TPlanCarrusel PlanCarrusel(const QString& sWidget, const QStringList& slValores, const TListaParamsHTML5& lista);
// "normal" 0, "rotatorio" 1, "aleatorio" 2; -1 for any other text.
int OrdenCarrusel(const QString& sOrden);

// A name the widget may give a field: valid, not reserved and borne by no
// element of the study other than those listed (case ignored). Empty when
// usable, else the warning.
QString ProblemaNombreNuevo(const QString& sNombre, const QStringList& sPropios);

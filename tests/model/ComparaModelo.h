#pragma once
// Compares two models member by member. Each Difiere answers the path of the
// first member that differs ("ListPag[0].ListPreg[1].ListText[0].nTex"), or
// an empty text when the two are equal. Members that the study file does not
// store, or that a save or a load renumbers, are not compared: each function
// lists them beside it.
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QString>
#include <memory>

QString Difiere(const TExpComp& a, const TExpComp& b);
QString Difiere(const TSaltoQue& a, const TSaltoQue& b);
QString Difiere(const TFiltroQue& a, const TFiltroQue& b);
QString Difiere(const TValDefQue& a, const TValDefQue& b);
QString Difiere(const TTXTRefer& a, const TTXTRefer& b);
QString Difiere(const TTXTDeVar& a, const TTXTDeVar& b);
QString Difiere(const TPosCodigos& a, const TPosCodigos& b);
QString Difiere(const TComp& a, const TComp& b);
QString Difiere(const TTexto& a, const TTexto& b);
QString Difiere(const TImagen& a, const TImagen& b);
QString Difiere(const TSonido& a, const TSonido& b);
QString Difiere(const TVideo& a, const TVideo& b);
QString Difiere(const TVariableQue& a, const TVariableQue& b);
QString Difiere(const TCodigoQue& a, const TCodigoQue& b);
QString Difiere(const TGrupoCodigos& a, const TGrupoCodigos& b);
QString Difiere(const TOrdenCodQue& a, const TOrdenCodQue& b);
QString Difiere(const TControlQue& a, const TControlQue& b);
QString Difiere(const TRefTabQue& a, const TRefTabQue& b);
// The codes with their groups, orders and display keys, the logic and the
// text references of two fields.
QString DifiereBloquesCodigosLogica(const TVariableQue& a, const TVariableQue& b);
QString Difiere(const TPregunta& a, const TPregunta& b);
QString Difiere(const TPagina& a, const TPagina& b);
QString Difiere(const TRotListPreg& a, const TRotListPreg& b);
QString Difiere(const TListPreg& a, const TListPreg& b);
QString Difiere(const TGrupListPreg& a, const TGrupListPreg& b);
QString Difiere(const TListGrupoCodificacion& a, const TListGrupoCodificacion& b);
QString Difiere(const TFiltroEntrev& a, const TFiltroEntrev& b);
// The study's pages, header, footer, groups, group lists, filters and
// coding sets.
QString Difiere(const TEstudioQue& a, const TEstudioQue& b);
// Two variable registries, field by field.
QString DifiereRegistro(const TListaPropia<TVariableQue>& a, const TListaPropia<TVariableQue>& b);

// Widget properties and macros.
QString Difiere(const TPropsFlash& a, const TPropsFlash& b);
QString Difiere(const TPropsRegla& a, const TPropsRegla& b);
QString Difiere(const TPropsSuper& a, const TPropsSuper& b);
QString Difiere(const TPropsSuperA& a, const TPropsSuperA& b);
QString Difiere(const TPropsWidget& a, const TPropsWidget& b);
QString Difiere(const TPropsPodium& a, const TPropsPodium& b);
QString Difiere(const TPropsReglaCaras& a, const TPropsReglaCaras& b);
QString Difiere(const TPropsRank& a, const TPropsRank& b);
QString Difiere(const TPropsSlider& a, const TPropsSlider& b);
QString Difiere(const TPropsFlashCont& a, const TPropsFlashCont& b);
QString Difiere(const TPropsHTML5& a, const TPropsHTML5& b);
// The widget members of two fields (properties, carousel, slider scale).
QString DifiereWidgets(const TVariableQue& a, const TVariableQue& b);
QString Difiere(const TIdentifMac& a, const TIdentifMac& b);
QString Difiere(const TMacroQue& a, const TMacroQue& b);
QString Difiere(const TEjeMacroQue& a, const TEjeMacroQue& b);

// The current study with its registries, taken out of the program so that a
// fresh study can be opened beside it. The study is freed before its fields.
struct TModeloApartado {
    TModeloApartado();
    ~TModeloApartado();
    TListaPropia<TVariableQue> Variables;
    std::unique_ptr<TEstudioQue> pEstudio;
};

// The current study and registry against a set-aside one.
QString DifiereDelActual(const TModeloApartado& m);

// The item tables, flows, final actions, validation controls, entities,
// selector and ID fields of two studies.
QString DifiereSeccionesEstudio(const TEstudioQue& a, const TEstudioQue& b);

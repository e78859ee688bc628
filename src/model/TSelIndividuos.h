#pragma once
// The household-member selector of a study: the grid of household members by
// sex, age and an optional third property, the age ranges with their codes,
// and the texts that announce the chosen member.
#include "common/EstilosTexto.h"
#include "model/TTXT.h"

#include <boost/json.hpp>

// An age range (both ends included) and its code value.
class TCodSelIndividuos {
public:
    QString DefCod;
    int min = 0;
    int max = 0;
};

class TSelIndividuos {
public:
    // The announcing text "Seleccionado: @1" goes into the current editing language.
    TSelIndividuos();

    TListaTxt<TTXTText> ilTextoPreg0;   // announces the chosen member
    TListaTxt<TTXTText> ilTextoPreg;    // the selector question's text
    TListaTxt<TTXTText> ilTextoPreg2;   // the selected-member text with "@" placeholders
    TListaTxt<TTXTText> ilTextoSexo, ilTextoEdad, ilTextoOtra;   // column headers
    QString sSexo, sEdad, sOtra;   // an empty sOtra: no third property
    int nindividuos = 0;
    TListaPropia<TCodSelIndividuos> ilCodigos;
    int nEstiloPre = -1, nEstiloSel = -1, nEstiloCab = -1;
    QString sClasePre, sClaseSel, sClaseCab;
    QString sClaseSel0;
    bool fValdefSex = false, fValdefEdad = false, fValdefOtr = false;
    bool fAsig = false;
    bool fOculta = false, fHabil = true;
    TColor Color = 0;

    QString RetornaTextoPreg(int nidioma) const { return RetornaTxt(ilTextoPreg, nidioma); }
    void GuardaTextoPreg(int nidioma, const QString& texto) { GuardaTxt(ilTextoPreg, nidioma, texto); }
    QString RetornaTextoPreg0(int nidioma) const { return RetornaTxt(ilTextoPreg0, nidioma); }
    void GuardaTextoPreg0(int nidioma, const QString& texto) { GuardaTxt(ilTextoPreg0, nidioma, texto); }
    QString RetornaTextoPreg2(int nidioma) const { return RetornaTxt(ilTextoPreg2, nidioma); }
    void GuardaTextoPreg2(int nidioma, const QString& texto) { GuardaTxt(ilTextoPreg2, nidioma, texto); }
    static QString RetornaTextoCabecera(const TListaTxt<TTXTText>& il, int nidioma) { return RetornaTxt(il, nidioma); }
    static void GuardaTextoCabecera(TListaTxt<TTXTText>& il, int nidioma, const QString& texto)
    {
        GuardaTxt(il, nidioma, texto);
    }

    // The selector's node ("selind"). Cargar reads into a new selector; its
    // result is always true.
    void Guardar(boost::json::object& Nodo);
    bool Cargar(const boost::json::object& Nodo);
};

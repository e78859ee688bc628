#pragma once
// Condition holders: a condition of the expression language as typed, with
// its compiled code (readable JSON text and binary form), and the logic
// records built on it (jumps, filters, controls, default values, table
// references, codes, code groups, code orders, final actions, quotas).
#include "model/TTXT.h"

#include <QByteArray>
#include <QString>

class TExpComp {
public:
    TExpComp() = default;
    TExpComp(const TExpComp&) = delete;
    TExpComp& operator=(const TExpComp&) = delete;
    virtual ~TExpComp() = default;

    QString sCodComp;     // compiled code as JSON text; empty while not compiled
    QString sCondicion;   // as typed, with the Spanish operators Y, O, NO
    QString sDescrip;
    QByteArray mst;       // binary compiled code (source text, then the code)
    int nGrp = -1;
};

class TFiltroQue : public TExpComp {
public:
    QString sNomVar;
    bool fSistema = false;
    int nIncidencia = -1;
};

class TSaltoQue : public TExpComp {
public:
    QString sNomVar;
    bool fSistema = false;
    int nIncidencia = -1;
};

// Control actions; the stored number is kept as it is.
enum : int { nAccionNoAdmitir = 0, nAccionAdvertir = 1, nAccionEmail = 2 };
// "No admitir", "Advertir", "Envío de e-mail"; empty for another number.
QString NombreAccionControl(int nAccion);

class TControlQue : public TExpComp {
public:
    int Accion = nAccionAdvertir;
    TListaTxt<TTXTControl> ilTxtControl;
    bool fSistema = false;
    QString Vari;

    QString RetornaControl(int nIdioma) const { return RetornaTxt(ilTxtControl, nIdioma); }
    void GuardaControl(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxtControl, nIdioma, sTexto); }
};

class TControlValidacionQue : public TExpComp {
public:
    int Tipo = 1;
    QString Mensaje;
    QString sVariable;
};

class TValDefQue : public TExpComp {
public:
    TListaTxt<TTXTValdef> ilValDef;
    QString sValDef;   // the language-independent value
    bool fSistema = false;

    QString RetornaValdef(int nIdioma) const;
    void GuardaValdef(int nIdioma, const QString& sTexto);
};

class TRefTabQue : public TExpComp {
public:
    QString sCampoMostrar, sCamposAVisualizar, sTabla, sOrden, sCondicionSQL;
    bool fSistema = false;
};

class TCodigoQue : public TExpComp {
public:
    QString DefCod;
    int nFijo = 0, nExcluyente = 0, nGrupo = 0;
    QString Imagen;
    int tamx = 0, tamy = 0;
    int nOculto = 0, nOcultoNSNC = 0;
    TListaTxt<TTXTCodigos> ilTxtCods;
    QByteArray fichimg;
    QString sVarAbierta;

    QString RetornaCodigo(int nIdioma) const { return RetornaTxt(ilTxtCods, nIdioma); }
    // Stores the text with its font sizes normalised.
    void GuardaCodigo(int nIdioma, const QString& sTexto);
};

class TGrupoCodigos : public TExpComp {
public:
    int idgrupo = 0;
    int nFijo = 0;
    TListaTxt<TTXTTitulo> ilTxtTitulos;
    int Orden = 0;

    QString RetornaTitulo(int nIdioma) const { return RetornaTxt(ilTxtTitulos, nIdioma); }
    void GuardaTitulo(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxtTitulos, nIdioma, sTexto); }
};

class TOrdenCodQue : public TExpComp {
public:
    QString sOrden;
};

class TAccFinales : public TExpComp {
public:
    QString sAccion;
};

class TCuotas : public TExpComp {
public:
    int nTipo = 0;
    QString SqlCuota, Sqltabaux;
    int nSistema = 0;
};

// Default values of one row field of an item table.
class TVarTabItems : public TExpComp {
public:
    QString sNombre;
    TListaPropia<TValDefQue> ValDefs;
};

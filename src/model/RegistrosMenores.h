#pragma once
// Small records of a study: interview-outcome entities and their modules,
// special flows, media lists, incidences, observations, grid texts of a
// field, languages, versions, ID fields, self-administered texts, auxiliary
// and hierarchy tables, interview filters and quota groups.
#include "model/TExpComp.h"
#include "model/TTXT.h"

#include <QStringList>
#include <memory>

class TModulos {
public:
    // The classes come from the current study (its ClaseTexto, ClaseVar or
    // first style) when it has styles.
    TModulos();

    QString nombre, nombreant;
    QString sVari;
    std::unique_ptr<TCodigoQue> sCod = std::make_unique<TCodigoQue>();
    TListaTxt<TTXTTIPreg> ilTextoPreg;
    QString VarIni, VarFin;
    std::unique_ptr<TExpComp> CondOcultar, CondHabilitar;
    QString sClaseTexto, sClaseVar;
    QString Imagen;
    int Tam = 0;
    bool fMostrarCod = false, fCentrarCod = false;
    int nPosMostrarCod = 0, nTamText = 0;
    TListaPropia<TTXTRefer> ilReferPre, ilReferCod;
    QStringList slVariables;
    int TextPosx = 0, TextPosy = 0, TextLongx = 0, TextLongy = 0;
    int VarPosx = 0, VarPosy = 0, VarLongx = 0, VarLongy = 0;
    int nGenerador = 0;
    TListaPropia<TControlQue> Controles;

    QString RetornaTextoPreg(int nIdioma) const { return RetornaTxt(ilTextoPreg, nIdioma); }
    // Stores the text with its font sizes normalised.
    void GuardaTextoPreg(int nIdioma, const QString& sTexto);

    // When the module is deleted from the live study: empties the jumps of
    // its last field (VarFin), or of that field's item table.
    void VaciaSaltosUltimaVariable();
};

class TEntidad {
public:
    // The button classes come from the current study (its ClaseVar or first
    // style) when it has styles.
    TEntidad();

    QString nombre;
    std::unique_ptr<TCodigoQue> btnrech, btnapla, btnir, btnfin;
    std::unique_ptr<TExpComp> Condrech, Condapla, Condir, CondFin;
    std::unique_ptr<TExpComp> Condhabrech, Condhabapla, Condhabir, CondhabFin;
    int btnrechPosx = 0, btnrechPosy = 0, btnrechLongx = 0, btnrechLongy = 0;
    int btnaplaPosx = 0, btnaplaPosy = 0, btnaplaLongx = 0, btnaplaLongy = 0;
    int btnirPosx = 0, btnirPosy = 0, btnirLongx = 0, btnirLongy = 0;
    int btnFinPosx = 0, btnFinPosy = 0, btnFinLongx = 0, btnFinLongy = 0;
    int incirech = -1, inciapla = -1, inciir = -1, incifin = -1;
    int nGenrech = 0, nGenapla = 0, nGenir = 0, nGenfin = 0;
    TListaPropia<TModulos> ListModulos;
    QString sClaseRecha, sClaseApla, sClaseir, sClaseFin;
    TListaPropia<TControlQue> Controles;
    TListaPropia<TSaltoQue> SalRech, SalApla, SalIr, SalFin;
    TListaPropia<TTXTRefer> ilRefer;
};

class TFlujo {
public:
    int nFlujo = -1;
    QStringList slVarPri;
    TIntegerList ilCodigos;
    QStringList slVarInicio, slVarFin;
    QString sTitulo;
};

class TListaMedia {
public:
    QString sNombre;
    int nTipo = -1;
    QStringList slFich;
    TIntegerList ilFormato;
};

class TIncidencia {
public:
    int nInci = 0;
    TListaTxt<TTXTTexto> ilTxtInci;
    int Tipo = 0;
    bool fCati = false, fCapi = false, fCawi = false;
    bool dentro = false, fuera = false;

    QString RetornaTexto(int nIdioma) const { return RetornaTxt(ilTxtInci, nIdioma); }
    void GuardaTexto(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxtInci, nIdioma, sTexto); }
};

class TObservacion {
public:
    int nObs = 0;
    TListaTxt<TTXTTexto> ilTxtObs;
    bool fCati = false, fCapi = false, fCawi = false;

    QString RetornaTexto(int nIdioma) const { return RetornaTxt(ilTxtObs, nIdioma); }
    void GuardaTexto(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxtObs, nIdioma, sTexto); }
};

// A text of an answer field's text grid.
class TTXTDeVar {
public:
    int nPos = -1;
    int nAncho = -1;
    QString sClase;
    TListaTxt<TTXTTexto> ilTextos;

    QString RetornaTxtDeVar(int nIdioma) const { return RetornaTxt(ilTextos, nIdioma); }
    void GuardaTxtDeVar(int nIdioma, const QString& sTexto) { GuardaTxt(ilTextos, nIdioma, sTexto); }
};

// A language of the study; nIdioma is the number texts are stored under.
class TIdiomas {
public:
    int nIdioma = 0;
    QString sDescripcion;
    bool fdefecto = false;
    bool factivo = false;
    QString sIdiomaAuto;   // the language's description in the application texts
    bool fSistema = false; // its automatic texts come from textos.json
    QString sISO;
};

class TVersiones {
public:
    QString guid;
    int version = 0;
};

// An ID field of the interview: a runtime value stored into a field.
class TVariablesID {
public:
    QString funcion;
    QString sVariable;
    bool factiva = false;
};

// A self-administered text or page text, per language.
class TTXTAuto {
public:
    int id = 0;
    TListaTxt<TTXTTexto> ilTxt;

    QString RetornaTxtAuto(int nIdioma) const { return RetornaTxt(ilTxt, nIdioma); }
    void GuardaTxtAuto(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxt, nIdioma, sTexto); }
};

class TTablaXML {
public:
    QString sNombre;
    QString XML;
    QStringList slCampos;
    QStringList slLongs;
};

class TTablaJerarquia {
public:
    QString sNombre;
    QString XML;
    int nNiveles = 0;
    QString sFinales;
};

// A named condition offered when interviews are consulted.
class TFiltroEntrev : public TExpComp {
public:
    int nId = 0;
    QString sNombre;
};

class TGruposCuotas {
public:
    int Grupo = 0;
    QString Vars;   // the group's field names joined by ","
    int nTipo = 0;
    int nNumero = 0;   // quotas and hidden quotas counted by the check
    bool fSistema = false;
};

// Layout "Óptimo" of a field's codes: rows or columns for a number of codes.
class TPosCodigos {
public:
    QString nCodigos;
    int nFilasCol = 0;
};

// A code of a quota field kept while its codes are edited.
class TElemCuot {
public:
    QString sCodigo;
    int nCuota = 0;
};

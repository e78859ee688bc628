#pragma once
// The checks of the item-table editor over plain records of what the dialog
// shows: the codes grid, the general controls (ValidaTabla) and the subtable
// panel. Each stops at the first failure and answers its message and title;
// texts the checks normalise are rewritten in the records.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TTablaitems;

// A failed check's warning; empty when the check passed.
struct TAvisoCuadro {
    QString sMensaje;
    QString sTitulo;
    bool Falla() const { return !sMensaje.isEmpty(); }
};

// "Cuadro de items", the title of most of the editor's warnings.
QString TituloCuadroItems();

// One row of the codes grid (columns 0 to 4).
struct TFilaCodigos {
    QString sNumero, sNombre, sDef, sImagen, sCondicion;
    bool EsCodigo() const { return !sNombre.isEmpty() || !sImagen.isEmpty(); }
};

// What the checks take from around the dialog.
struct TContextoCuadro {
    QString sCaption;                      // the dialog's caption
    QString sIdiomaInterfaz = QStringLiteral("es");
    QString sCarpetaEstudio;               // where bare image names are looked up
};

// The file a code's image cell names ('\' read as '/', a bare name in the
// study folder without regard to letter case); empty when there is none.
QString RutaImagenCodigo(const QString& sCelda, const QString& sCarpetaEstudio);

// Readers of the checks: a whole number with an optional sign; a real with
// the program's decimal separator.
bool LeeEnteroCuadro(const QString& s, int& n);
bool LeeRealCuadro(const QString& s, double& d);
// A condition typed in the interface language compiles as a condition.
bool CondicionCuadroValida(const QString& sCondicion, const QString& sIdiomaInterfaz);

// The codes grid of a Normal subtable, field type nTipoCampo.
TAvisoCuadro ValidaRejillaCodigos(std::vector<TFilaCodigos>& filas, int nTipoCampo, const TContextoCuadro& c);

// The general controls in the one-subtable layout.
struct TDatosTabla {
    int nTipoTabla = 0;
    QString sMetodo;                       // empty: none selected
    QString sRango, sValorIni, sNS, sNC, sPuntos, sMaximo;
    bool fTamanoVisible = false;
    int nTamano = 0;
    QStringList slTextosFilas;             // "Texto pregunta" of every grid row, the trailing one included
    bool fMaxdiff = false, fTransponer = false;
    int nTipoCampo = 0;                    // "Tipo campos"
    std::vector<TFilaCodigos> codigos;
    const TTablaitems* tablaCargada = nullptr;   // the loaded table; nullptr while composing
};
// avisos collects the default-value warnings that do not fail the check.
TAvisoCuadro ValidaTabla(TDatosTabla& d, const TContextoCuadro& c, QList<TAvisoCuadro>* avisos = nullptr);

// The subtable panel.
struct TDatosSubtabla {
    QString sNombre;
    int nCopia = 0;                        // 0-based copy of the selected grid row
    QStringList slNombresCopias;           // names of every working copy
    QString sCondicion;                    // as typed; a valid one is rewritten upper-cased
    QString sValIntro;
    int nTipoCampo = 0;                    // 0: none selected
    int nTipoTabla = 0;
    QString sMetodo;
    QString sRango, sValorIni, sNS, sNC, sPuntos, sMaximo;
};
TAvisoCuadro ValidaSubtabla(TDatosSubtabla& d, const TContextoCuadro& c);

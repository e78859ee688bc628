#pragma once
// Codes, code groups and code references of answer fields and item tables,
// the compile-on-entry rule every stored condition follows, and the
// token-level renaming of an identifier inside an expression.
#include <QByteArray>
#include <QString>

#include <memory>

class TExpComp;
class TTXTRefer;
class TVariableQue;

// Compile on entry: the holder's sCondicion is compiled as "RESULT:=" +
// condition + ";" with the shared compiler. A condition that compiles stores
// its code (sCodComp, relative to pRef when given; mst in full) and marks the
// study modified. An empty condition or one that does not compile is left as
// text with no code at all, so text and code never disagree. With
// fSaltaMacro a macro placeholder is kept as text too. True when code was
// stored.
bool CompilaEnEntrada(TExpComp& exp, const QByteArray* pRef = nullptr, bool fSaltaMacro = false);
// The reference stream for the holders that follow the first of a list: its
// stored code when it has a condition and code, else none.
const QByteArray* CodigoReferencia(const TExpComp& primero);

// Codes of a registered field (numbers are registry numbers, indexes 0-based).
// NumCodigos, ConvierteOrdenIndices, DameGrupoCodigo and DameIdGrupoCodigos
// are in EstudioActual.h.
void NuevoCodigo(int nVar, const QString& sTexto, const QString& sValor, const QString& sCondicion = QString(),
                 int nFijo = 0, int nExcluyente = 0, const QString& sImagen = QString(), int nTamX = 0, int nTamY = 0,
                 const QString& sVarAbierta = QString(), int nGrupo = 0, int nOculto = 0,
                 const QByteArray* pRef = nullptr, int nOcultoNSNC = 0, TVariableQue* v = nullptr);
// The code's text in the editing language (IDIOMA: the default language);
// the getters answer empty, 0 or false for a missing field or index.
void DameTextoCodigo(int nVar, int nCod, QString& sTexto);
void DameValorCodigo(int nVar, int nCod, QString& sValor);
void DameCondicionCodigo(int nVar, int nCod, QString& sCondicion);
void DameImagenCodigo(int nVar, int nCod, QString& sImagen);
void DameVarAbiertaCodigo(int nVar, int nCod, QString& sVariable);
int DameFijoCodigo(int nVar, int nCod);
int DameExcluyenteCodigo(int nVar, int nCod);
int DameOcultoCodigo(int nVar, int nCod);
int DameOcultoNSNCCodigo(int nVar, int nCod);
int DameTamXCodigo(int nVar, int nCod);
int DameTamYCodigo(int nVar, int nCod);
// Text in the editing language, value and condition. A changed condition is
// compiled on entry, so no code of the old text survives.
void ModificaCodigo(int nVar, int nCod, const QString& sTexto, const QString& sValor, const QString& sCondicion);
void BorraCodigo(int nVar, int nCod);
// First code whose value equals sValor exactly; -1.
int BuscaCodigo(int nVar, const QString& sValor);

// Gives the destination the source's codes, groups and code references:
// the source's code list is shared (groups and references copied), or
// everything is copied when fCopia is set or the destination has open-text
// fields.
void CopiaCodigos(const QString& sDestino, const QString& sOrigen, bool fCopia);
// A copy of a text reference with its condition and per-language texts.
std::unique_ptr<TTXTRefer> CopiaReferencia(const TTXTRefer& r);

int NumGruposCodigos(int nVar);
bool ExisteGrupoCodigos(const TVariableQue* v, int nIdGrupo);
void NuevoGrupoCodigos(int nVar, const QString& sCondicion, int nIdGrupo, int nFijo, int nOrden,
                       const QString& sTitulo, TVariableQue* v = nullptr);
void BorraGrupoCodigos(int nVar, int nGrupo);
QString DameCondicionGrupoCodigos(int nVar, int nGrupo);

// The same on the groups of the item table whose nTablaitems is nTabla.
int NumGruposCodigosTabla(int nTabla);
bool ExisteGrupoCodigosTabla(int nTabla, int nIdGrupo);
void NuevoGrupoCodigosTabla(int nTabla, const QString& sCondicion, int nIdGrupo, int nFijo, int nOrden,
                            const QString& sTitulo);
void BorraGrupoCodigosTabla(int nTabla, int nGrupo);

void BorraRefCodigo(int nVar, int nRef);
bool TieneVariablesAbiertas(const TVariableQue* v);
// Deletes every field listed in the named field's sVarAbiertas; the list
// itself stays.
void BorraVariablesAbiertas(const QString& sNombre);

// sTexto with every identifier token sOld (upper case) replaced by sNuevo,
// and every string literal "sOld" that names a registered field replaced by
// "sNuevo"; everything else is copied as written.
void ReemplazaIdentificadorExp(const QString& sTexto, const QString& sOld, const QString& sNuevo,
                               QString& sResultado);

#pragma once
// Text operations over conditions, names and HTML fragments shared by the
// condition editors, the field dialogs and the model.
#include <QString>

class TTexto;

// Operator words (Y, O, NO …) of one interface language into another's; the
// parts between double quotes are literals and stay as they are.
QString TraducirOperadores(const QString& sTexto, const QString& sOrigen, const QString& sDestino);
// The interface language code of the settings (idiomas.idioma), "es" when
// empty or unreadable.
QString IdiomaInterfazConfig();
QString MayusculasFueraDeComillas(const QString& sTexto);
bool EsIdentificadorMacro(const QString& sNombre);
bool CondicionUsaVariable(const QString& sNombre, const QString& sCondicion);
bool ComprobarVariablesReferidas(const QString& sTexto);
bool ComprobarCodigoCuestionario(const QString& sCodigo);
bool ComprobarNombreVariable(const QString& sNombre, int nNum, const QString& sTipo);
void NormalizarSaltosPortapapeles();
[[noreturn]] void TerminarProceso();

QString NormalizarTamanosFuenteHtml(const QString& sTexto, TTexto* pTexto, bool fGuardar);
QString ExtraerTextoHtml(const QString& sHtml);
QString RetornaTextoCodigoCitado(int nVar, int nCod);
// A code label as one quoted line of plain text, cut at 250 characters.
QString CitarTextoCodigo(const QString& sEtiqueta);
QString ConvertirEnlacesLightbox(const QString& sHtml);
QString LeerCSSRwd();
// Copies the '*'-separated files of a study's list whose name holds a web or
// document type (PNG, CSS, JS, PDF, HTM …) into the folder, never overwriting. The list comes from a
// study file, so only each entry's bare file name counts, looked up in the
// study's own folders slOrigenes; nothing else on the machine is read.
void CopiarArchivosExternos(const QString& sLista, const QString& sCarpeta, const QStringList& slOrigenes);
// The same for files the user has picked in a dialog: full paths.
void CopiarArchivosExternosElegidos(const QStringList& slRutas, const QString& sCarpeta);

#pragma once
// The legacy study load (TEstudioQue::CargarXML): the state of one load that
// the section readers share, and the readers of the study-wide sections.
#include "common/TIntegerList.h"
#include "legacy/LecturaXML.h"

#include <QStringList>
#include <memory>
#include <vector>

class TEstudioQue;
class TPregunta;

struct TCargaXML {
    TEstudioQue& e;
    QString sFichero;
    pugi::xml_node Raiz;        // /sulvane/cuestionario (null when absent)
    QStringList slAvisos;       // shown after the load
    double dVersion = 0;        // version number from version_pelda (step 15)
    int nBaseVars = 0, nBasePags = 0, nBasePregs = 0;
    // The page in hand (1-based in ListPag, 0 for none) and the question in
    // hand, which the component readers of a question element use.
    int nPaginaEnCurso = 0;
    TPregunta* pPreguntaEnCurso = nullptr;
};

// Section readers (in the order the load runs them).
void CargaEstudioYConfigXML(TCargaXML& c);
void CargaErroresXML(TCargaXML& c);
void CargaIdiomasXML(TCargaXML& c);
void CargaProtocoloXML(TCargaXML& c);
void CargaCuotasXML(TCargaXML& c);
void CargaVariablesFijasXML(TCargaXML& c);
// Media lists, macros (each template page through the macro road, its item
// tables and fields then moved into the macro) and macro executions.
void CargaListasMediaXML(TCargaXML& c);
void CargaMacrosXML(TCargaXML& c);
void CargaEjeMacrosXML(TCargaXML& c);
// The page pass of one field element of a question (its registry number):
// attributes, extra texts, codes, code groups, code orders, code text
// references, jumps, filters, controls, table references, default values and
// widgets (legacy/WidgetsXML.h); the legacy page reader calls it per element
// of "variables/*".
int CargaVariablePaginaXML(TCargaXML& c, const pugi::xml_node& n);
// The same for each element of a question's list, in order; the widget
// blocks of a long list are read ahead at once.
void CargaVariablesPaginaXML(TCargaXML& c, const std::vector<pugi::xml_node>& nodos);
// The macro road of one field element into a field the caller has made and
// registered; fImagenes writes the code images beside the study (plain file
// names only). It catches nothing but a shelf product's captions.
class TVariableQue;
void CargarVariableXML(TVariableQue& v, const pugi::xml_node& n, bool fNoUsado, bool fImagenes);
// A reference's expression as the check leaves it; one that fails it is
// kept as literal text TEXTO(…).
QString ReferenciaComprobada(const QString& sTexto);
// Jumps and filters alike: target (empty: the end of the interview), system
// flag, condition, description; sLinea (when given) is logged for a list
// with nodes.
template <class T>
void LeerDestinosXML(const pugi::xml_node& n, const char* sRuta, const char* sLinea, TListaPropia<T>& l)
{
    const std::vector<pugi::xml_node> v = NodosXML(n, sRuta);
    if (sLinea && !v.empty()) LineaCargaLog(QString::fromUtf8(sLinea));
    for (const pugi::xml_node& k : v) {
        l.Add(std::make_unique<T>());
        auto& d = *l.Last();
        d.sNomVar = LeerTextoXML(k, "nomvarsal");
        if (d.sNomVar.isEmpty()) d.sNomVar = QStringLiteral("@FINALIZAR@");
        d.fSistema = LeerFlagXML(k, "sistema");
        d.sCondicion = LeerTextoXML(k, "condicion");
        d.sDescrip = LeerTextoXML(k, "descripcion");
    }
}
void AgrupaCuotasXML(TCargaXML& c);
void NumeroVersionXML(TCargaXML& c);
void CargaVersionesXML(TCargaXML& c);

// The study code of a .krx path: the name cut before the first occurrence
// of its own extension, upper-cased.
QString CodigoEstudioXML(const QString& sFichero);
// The writer's build of a version text longer than 4 characters: the third
// part, parts split at points, commas and blanks; 0 for a shorter text.
// A load error when there is no numeric third part.
int BuildEscritorXML(const QString& sVersion);

// Post-load step 2: fields with sVarEnlaceCod share (or, with open fields,
// copy) the codes of the field they name, in dependency order; a self-link or
// a cycle keeps its codes and adds a warning line naming the fields.
void EnlazaCodigosXML(TCargaXML& c);

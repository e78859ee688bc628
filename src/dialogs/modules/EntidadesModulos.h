#pragma once
// What the modules and entities editor does without a window: the working
// copies of an entity's modules, the entity check, the store into the study,
// the fields a module may take, and the rows of the controls editor.
#include "common/TIntegerList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TControlQue;
class TEntidad;
class TExpComp;
class TModulos;

// The four special buttons of an entity, in this order everywhere.
enum TBotonEspecial { nBotRech, nBotApla, nBotIr, nBotFin, nBotones };
// "RECH", "APLAZ", "IR", "FIN": the entity's name with it names the button field.
QString SufijoBoton(int nBoton);

// A special button as the dialog edits it: the text in the editing language,
// the class, and the hide and enable conditions with the interface
// language's operator words.
struct TBotonEditado {
    QString sTexto, sClase, sOcultar, sHabilitar;
};

// An entity under edit: its name, the working copies of its modules, its own
// working controls and its special buttons. The copies belong to no study list.
struct TEntidadEditada {
    QString sNombre;
    TListaPropia<TModulos> ListaMod;
    TListaPropia<TControlQue> ListControles;
    TBotonEditado botones[nBotones];
};

// A condition's interface-language operator words to the Spanish ones and back.
QString OperadoresAEs(const QString& s);
QString OperadoresDeEs(const QString& s);

// A condition holder for a text with the Spanish operators: none for an empty
// text, else compiled when it compiles (the text alone otherwise).
std::unique_ptr<TExpComp> NuevaCondicionCompilada(const QString& sTextoEs);
// The text of a condition holder; empty for none.
QString TextoCondicion(const TExpComp* c);

// The study's default language: the first with fdefecto, 0 when none.
int IdiomaPrincipal();

// Source into target as the store and the load copy a module (its last name
// and its chosen fields are not copied).
void CopiarModulo(const TModulos& origen, TModulos& destino);

// Registry numbers from the field named sIni to the one named sFin, both
// included; empty when either name is no field or the end comes first.
QList<int> RangoVariables(const QString& sIni, const QString& sFin);
QStringList NombresRango(const QString& sIni, const QString& sFin);

// The fields no module of the selected entity may take: the ranges of the
// modules of every stored entity listed but the selected one, and the button
// fields of all their modules.
QStringList CamposOcupados(const QStringList& slEntidades, const QString& sSeleccionada);
// The registry numbers offered to the modules: from 13 upward, without the
// names of slVaris and those chosen by any working module.
QList<int> VariablesDisponibles(const QStringList& slVaris, const TListaPropia<TModulos>& ListaMod);

// The entity check: empty when everything passes, else the one message of the
// first failure. Conditions that pass are upper-cased outside double quotes.
QString ComprobarEntidad(TEntidadEditada& ed, int nIdioma);

// Stores the entity into the study (a new one is appended) and rebuilds its
// hub page; the entity stored, or null when the page could not be built.
TEntidad* GuardarEntidad(const TEntidadEditada& ed, int nIdioma, int nIdiomappal);

// Deletes the study's entity of that name with its hub page and the page's
// fields; false when there is none.
bool BorrarEntidadEstudio(const QString& sNombre);

// Working copies of an entity's own controls: condition, action and the
// non-empty messages.
void CopiarControles(const TListaPropia<TControlQue>& origen, TListaPropia<TControlQue>& destino);

// The editing state of a stored entity: module copies with their chosen
// fields, its controls and its special buttons.
void CargarEntidadEditada(const TEntidad& e, TEntidadEditada& ed, int nIdioma);

// The field names the controls editor offers: the modules' button fields,
// then the special buttons that have a text.
QStringList VariablesControles(const TEntidadEditada& ed);
// The controls as grid rows: "Variable", condition (interface words), action,
// message in nIdioma, then the messages in ilOtros.
QList<QStringList> FilasControles(const TEntidadEditada& ed, int nIdioma, const QList<int>& ilOtros);
// Replaces every working control by the rows; rows naming no button are dropped.
void ControlesDeFilas(TEntidadEditada& ed, const QList<QStringList>& filas, int nIdioma, const QList<int>& ilOtros);

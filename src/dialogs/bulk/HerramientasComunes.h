#pragma once
// What the bulk tools share, without any widget: the yes/no cell texts, the
// report step of a tab's check and the move between the two lists of a tab.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The yes/no cells hold exactly these interface texts.
QString TextoSi();   // "Sí"
QString TextoNo();   // "No"
inline QString SiNo(bool f) { return f ? TextoSi() : TextoNo(); }

// The report step of one tab's check in the study folder (gEdicion.sDirEstudio):
// the findings written whole into sFichero (Windows-1252, CR LF), or the file
// removed when there are none. No findings need no file: true. Findings:
// true once written; false, after the warning "Error al crear los ficheros de
// comprobación" titled sCaption with the file and the reason, when the file
// cannot be written (no study folder, a folder missing or read-only). No
// folder is ever made.
bool InformeComprobacion(const QString& sFichero, const QStringList& lineas, const QString& sCaption);

// One item of a two-list tab: its text, its picture (-1: none) and whether
// it is selected.
struct TItemDosListas {
    QString sNombre;
    int nImagen = -1;
    bool fSeleccionado = false;
    bool operator==(const TItemDosListas&) const = default;
};
using TItemsLista = std::vector<TItemDosListas>;

// The selected items of origen go to the end of destino, in their order,
// unselected. An item that fnRechaza refuses (it warns itself) stays where it
// is. The number of items moved.
int MoverSeleccionados(TItemsLista& origen, TItemsLista& destino,
                       const std::function<bool(const TItemDosListas&)>& fnRechaza = {});

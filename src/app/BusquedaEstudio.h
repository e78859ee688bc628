#pragma once
// The search across the study's texts and names as plain data: the hits of a
// search, in the order they are listed, and the element each one names,
// kept as positions and names (looked up again when shown), never as objects.
#include <QString>
#include <QStringList>
#include <vector>

class TEstudioQue;

// Capitals as the platform's ANSI upper-casing: one character to one, accented
// letters included ("ñ" -> "Ñ", "é" -> "É"); characters without a capital stay.
QString AnsiUpperCase(const QString& s);

// The element behind a hit.
struct TElementoBuscado {
    int nPag = 0;        // page (1-based) of the element; 0 for the study-wide kinds
    int nPreg = 0;       // question (1-based in its page)
    int nTexto = -1;     // "TXT": 0-based position in the question's ListText
    QString sNombre;     // "V" a field, "I"/"S"/"X" a medium, "T" an item table (its name)
    int nTablaitems = -1;   // "T": the table's nTablaitems
};

// The three parallel lists of a search.
struct TResultadoBusqueda {
    QStringList slCaptions;
    QStringList slTipos;
    std::vector<TElementoBuscado> elementos;
    std::vector<int> iconos;   // icon of each hit in the result list; -1 none
    int Count() const { return int(slCaptions.size()); }
};

// Search by text: sMayus (already in capitals) in every text of the study in
// language nIdioma, pages and questions in order; each element at its first
// matching text; the protocol, instructions and self-administered pages last.
TResultadoBusqueda BuscarTextoEstudio(const TEstudioQue& e, const QString& sMayus, int nIdioma);

// Search by name, partial: the fields, images, sounds, videos and item tables
// of the pages whose name N makes "X" + N, in capitals, contain sMayus.
TResultadoBusqueda BuscarNombreParcial(const TEstudioQue& e, const QString& sMayus);

// An item table by exact name, letter case ignored: its name, else its name
// + "_" + a sub-table's name; the list index, -1 when none.
int BuscaTablaNombre(const TEstudioQue& e, const QString& sNombre);

// A result-list caption: the caption as plain text, cut to 105 characters and
// followed by " ..." when longer.
QString CaptionResultado(const QString& sCaption);

#pragma once
// A named text style of the study: font, colours, decoration, alignment,
// background, borders, margins, paddings, line height and a box. Its name is
// also a CSS class of the questionnaire; EstiloaCSS renders its declarations.
#include "common/JsonUtil.h"
#include "model/Tipos.h"

#include <QString>

class TEstilo {
public:
    int ID = 0;
    QString Nombre;
    QString Name;
    int Size = 0;
    TColor Color = 0;
    bool bNegrita = false, bCursiva = false, bsub = false, btachado = false, bsobre = false;
    bool bFondo = false;
    int nAlineacion = 0;   // 0 left, 1 centre, 2 right, 3 justify
    int nMayus = 0;        // 0 none, 1 lower, 2 upper, 3 capitalised
    TColor ColorFondo = 0;
    int Opacidad = 1000;   // thousandths
    int nFondoTop = 0, nFondoBottom = 0, nFondoRight = 0, nFondoLeft = 0;   // border styles 0..8
    bool bBorde = false;
    int nGrosorTop = 0, nGrosorBottom = 0, nGrosorRight = 0, nGrosorLeft = 0;
    TColor ColorTop = 0, ColorBottom = 0, ColorRight = 0, ColorLeft = 0;
    int MargTop = 0, MargBottom = 0, MargRight = 0, MargLeft = 0;
    int PadTop = 0, PadBottom = 0, PadRight = 0, PadLeft = 0;
    int PosX = 0, PosY = 0, LongX = 0, LongY = 0;
    QString sInterlineado = QStringLiteral("normal");
    QString CSS;

    // The declarations, each led by one blank.
    QString EstiloaCSS() const;

    // The node of the study file and the clipboard.
    void Guardar(json::object& Nodo);
    // Reads the node; the style takes the next free style ID of the current
    // study and a normalised name.
    void Cargar(const json::object& Nodo);
    // An element of the settings file's "estilos" array (templates too).
    void CargarConfig(const json::object& Nodo, int nID);
    json::object NodoConfig(int nID) const;

    // Font, colours, decoration, background, borders, margins, paddings and
    // box of another style (not the ID, name, letter case or line height).
    void CopiaAspecto(const TEstilo& e);
};

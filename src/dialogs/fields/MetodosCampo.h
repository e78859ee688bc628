#pragma once
// Display methods of an answer field: the captions the method combo offers
// by type, codes and tree-coding; the caption a stored method pair selects;
// the pair a chosen caption stores; and which dependent controls each shows.
// Captions are the untranslated resource texts; the combo shows them through
// Tr().
#include <QString>
#include <QStringList>

inline constexpr char kMetTexto[] = "Cuadro de texto";
inline constexpr char kMetMultilinea[] = "Cuadro de texto multilinea";
inline constexpr char kMetRadio[] = "Botones de radio";
inline constexpr char kMetCheck[] = "Botones de check";
inline constexpr char kMetBotones[] = "Botones";
inline constexpr char kMetDesplegable[] = "Lista desplegable";
inline constexpr char kMetLista[] = "Lista";
inline constexpr char kMetSlider[] = "Slider";

// Layout combo ("Visualización"): -1 no entry, 0 "Vertical", 1 "Horizontal".
inline constexpr int nLayoutNinguno = -1, nLayoutVertical = 0, nLayoutHorizontal = 1;

// Which dependent controls are shown, and the states a table sets.
struct TVisibilidadMetodo {
    bool fMetodo = true;          // "Método" and its combo
    bool fVerTextoExtra = false;  // "Ver texto extra" shown
    bool fTextoExtra = false;     // "Ver texto extra" checked (selection only)
    bool fLayout = false;         // "Visualización"
    int nLayout = nLayoutNinguno; // its entry (selection only)
    bool fNoAlternar = false;     // "No alternar colores"
    bool fOpciones = false;       // "Opciones"
    bool fPlaceholder = false;    // the "Descriptor" panel
    bool fFilasCol = false;       // the rows/columns panel
    bool fColumnas = false;       // its label reads "Columnas" (else "Filas")
    bool fPosTexto = false;       // "Posición texto codigos:" and its combo
    bool fBusqueda = false;       // "Mostrar búsqueda"
    bool fOrdenSel = false;       // "Mostrar orden selección"
    bool fVerTarjeta = false;     // "Ver tarjeta"
    bool operator==(const TVisibilidadMetodo&) const = default;
};

// What the method tables look at of a field.
struct TCampoMetodo {
    int nTipo = 0;           // TTipoVar ordinal
    bool fCodigos = false;   // the field has codes
    bool fArbol = false;     // tree-coded (sArbol not empty)
};

// The captions offered, in order; empty for dates, times and other types.
// fVerTarjeta tells whether "Ver tarjeta" is shown.
QStringList CaptionsMetodo(const TCampoMetodo& c, bool* fVerTarjeta = nullptr);

// The caption a stored pair selects (CargarMetodos): the caption (the first
// offered when none matches; empty for dates and times) and the controls.
struct TSeleccionMetodo {
    QString sCaption;
    TVisibilidadMetodo vis;
};
TSeleccionMetodo SeleccionaMetodo(const TCampoMetodo& c, int nMetodo, int nSubMetodo, bool fBotones,
                                  int nPosicionTextoCod, int* nPosTexto = nullptr);

// The pair a choice stores (ComboMetodoChange). nMetodo and nSubMetodo hold
// the working pair on entry (kept where the table leaves them).
struct TDerivacionMetodo {
    int nMetodo = 0;
    int nSubMetodo = 0;
    bool fBotones = false;
    int nLayout = nLayoutNinguno;   // the layout combo after the change
    TVisibilidadMetodo vis;
};
TDerivacionMetodo DerivaMetodo(const TCampoMetodo& c, const QString& sCaption, int nLayout, bool fTextoExtra,
                               int nMetodo, int nSubMetodo);

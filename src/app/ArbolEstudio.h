#pragma once
// The study tree of the side panel as plain data: the per-page entry listing
// shared with the component list, the tree's nodes built from the current
// study, and the rules and moves of a drag inside the tree.
#include <QString>
#include <vector>

class TPregunta;
class TVariableQue;
class TVisualComp;

// One entry of a page's component list, in the order MostrarPag shows them.
struct TEntradaPagina {
    QString sTexto;
    int nIcono = 0;
    const void* elem = nullptr;    // model object of the entry
    int nTipo = 0;                 // kind of the entry (2 question, 6 field ...)
    bool fListaCmp = false;        // a component the digit shortcuts reach
    TVisualComp* pInd = nullptr;   // object whose nInd is the entry's position
};

// The entries of an ordinary page (1-based); empty outside the pages.
std::vector<TEntradaPagina> EntradasPagina(int nPag);

// The record every tree node carries.
struct TInfoNodo {
    int nTipo = 0;
    int nPag = 0;
    int nPre = 0;
    int nEle = 0;
    int nOrd = 0;
};

struct TNodoArbol {
    TInfoNodo info;
    QString sTexto;
    int nIcono = 0;
    int nNivel = 0;   // 0 at the root
};

// The nodes in tree order (each node's absolute index is its position);
// writes the node indexes into the model's nEle and numbers the questions
// across pages (nPregunta).
std::vector<TNodoArbol> NodosArbol();

// The field of a field node (type 6 on its question's component), or null.
TVariableQue* VariableNodo(const TInfoNodo& n);
TPregunta* PreguntaNodo(const TInfoNodo& n);

// A field is a widget by its display method (5 to 10, 14, 15, 17).
bool EsMetodoWidget(int nMetodo);
// 0-based position in its question's ListCompo of the field's own entry; -1 when none.
int PosicionCompo(const TVariableQue* v);

enum class TDecisionArrastre { SinDecision, Rechazado, Aceptado };

// Whether the tree takes dragged node D on target T (either may be null).
TDecisionArrastre AceptaArrastreArbol(const TInfoNodo* D, const TInfoNodo* T, bool fDesdeArbol);

// What a drop in the tree did, for the refresh that follows it.
struct TResultadoSoltar {
    bool fMovido = false;   // a move ran (the views must be refreshed)
    int nPagD = 0;          // pages of the dragged and the target node
    int nPagT = 0;
    bool fPagina = false;   // a page was dragged
};

// Asks and moves for dragged node D dropped on T (not the same node).
TResultadoSoltar SoltarEnArbol(const TInfoNodo& D, const TInfoNodo& T);

// Page, question and kind indexes of every question and component of page p.
void RenumeraPagina(int nPag);

// Fields named after a widget or a semi-open field, moved behind it.
void MoverVarsRegla(TVariableQue* v);
void MoverVarsSuper(TVariableQue* v);
void MoverVarsPodium(TVariableQue* v);
void MoverVarsAbiertas(TVariableQue* v);

// Every field's nNumVar becomes its registry number.
void NumeraRegistro();
// The registry in design order when the ordering switch is on (and then the
// tree and list rebuilt when fArbol); the fields numbered in every case.
void RenumerarVar(bool fArbol);

// Enabled state of the tree's popup entries "&Copiar", "Cor&tar", "&Pegar",
// "Eliminar" and "Editar"; entries a rule does not touch keep their state.
struct TEstadoPopupVis {
    bool fCopiar = true, fCortar = true, fPegar = true, fEliminar = true, fEditar = true;
};
void EstadoPopupVis(const TInfoNodo& n, TEstadoPopupVis& e);

#pragma once
// Pages of the current study, addressed by their 1-based position; a page's
// generator id nGeneraPag stays with it when pages move.
#include <QString>

class TPagina;

void AnyadePagina(const QString& sNombre);
TPagina* DamePagina(int nPag);            // null outside 1..NumPaginas
TPagina* DamePaginaGen(int nGeneraPag);   // the first page with that generator id
int NumPaginas();
// Position of the last page named exactly so; -1 when none.
int BuscaPagina(const QString& sNombre);
// Frees the page with its questions; later pages and what they hold get page
// numbers one lower.
void BorraPagina(int nPag);
// Before a page is deleted: its fields leave its questions and the registry,
// and its questions leave the question lists (from the last, so that each
// position still counts the questions before it).
void VaciaPagina(int nPag);
// Moves page a right behind the page now at position b (b 0: to the front).
void MuevePagina(int a, int b);
// False, after a warning per list, when moving page a behind page b would cut
// a question list.
bool PuedeMoverPagina(int a, int b);

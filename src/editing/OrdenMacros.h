#pragma once
// Bookkeeping of the macros and of their execution order as plain pages are
// added, moved and deleted. Pages are named by their generator id.
#include <QString>

class TMacroQue;

// First macro of that name (exact case); null when none.
TMacroQue* DameMacroNom(const QString& sNombre);
// Detaches a page about to be deleted: anchors on it move to the page before
// it, macros not yet run drop it from their pages. False when an anchor has
// no page to fall back to.
bool DesvinculaPaginaMacros(int nGenPag);
// Appends a plain-page entry, only when the order has entries.
void RegistraPaginaEjeMacros(int nGenPag);
// Puts the entry of page a right after the entry of page b (or after the run
// of the macro that generated b). Without both entries nothing moves.
void MuevePaginaEjeMacros(int nGenPagA, int nGenPagB);
// Removes the page's plain-page entries; none for a macro's page.
void BorraPaginaEjeMacros(int nGenPag);

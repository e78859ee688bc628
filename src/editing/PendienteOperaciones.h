#pragma once
// The macro execution order that pages and the registry call: stand-ins that
// do nothing until the macro runs are built.

// Macro execution order.
void BorraPaginaEjeMacros(int nGenPag);
void MuevePaginaEjeMacros(int nGenPagA, int nGenPagB);


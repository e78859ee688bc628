#pragma once
// Numbering, default names and the order of the variable registry brought
// back in line with the design (pages, their questions, the components of
// each question in display order).
#include <QStringList>

// Pages, questions, components and registry numbers renumbered.
void OrdenarTodo();
// While one lives, OrdenarTodo only notes that numbering is due; the last one
// to end numbers the study once (for pastes of many fields).
class TOrdenDiferido {
public:
    TOrdenDiferido();
    ~TOrdenDiferido();
    TOrdenDiferido(const TOrdenDiferido&) = delete;
    TOrdenDiferido& operator=(const TOrdenDiferido&) = delete;
};
// Renumbers and names pages, questions, texts and the header's and footer's
// texts and images by default; fields whose names are not valid or not in
// capitals get valid free names (each rename goes to the study's slWarnings).
void RenombraPorDefecto();
// The registry in design order, the system variables in slots 0 to 12 and
// fields of no page behind the field they followed.
void OrdenaVariables();
// The system variables are in their slots and the fields of the design
// follow the registry order.
bool CompruebaOrdenVariables();
// The names a jump or filter may target, in design order.
QStringList DameListaDestinos();
// Question lists and groups that span macro pages take all their questions
// (lists) as counted; true when one changed.
bool AjustaListPregMacros();
// The jumps that carry the special flows are marked as system jumps.
void MarcaSaltosFlujos();
